#pragma once
// The application object: start-up checks and preparations, the start counter, the
// application-level menu commands, documents handed over by the desktop, the fatal-error
// report and the clean-up at quit.

#include <QString>
#include <cstdint>
#include <optional>

#include "platform/fw/Application.h"

class App : public fw::Application {
  public:
    App();
    ~App() override;

    void Open() override;
    void Close() override;
    void Activate() override;
    void Deactivate() override;
    void EnableMenuItems() override;
    void OpenDocument(const fw::FolderItem& file) override;
    bool UnhandledException(const std::exception& error) override;

    // Makes the file the movie under edit; nothing for none or a missing file.
    void OpenTheFile(std::optional<fw::FolderItem> file);
    void ShowSplashScreenAndCheckForFirstTimeStartOfNewVersion();

    // The ten menu handlers of the application object.
    bool _menuopen_Action();
    bool _menuInfo_Action();
    bool _menuabout_Action();
    bool _menuprefs_Action();
    bool _MenuHelp_Action();
    bool _helpupdatecheck_Action();
    bool _helpcombinemovies_Action();
    bool _helpfeedback_Action();
    bool _helpdonate_Action();
    bool _helphomepage_Action();

    // The product's web site and feedback address.
    static QString HomepageURL();
    static QString DonateURL();
    static QString FeedbackURL();

  protected:
    // What the start-up checks ask of the system; tests replace them.
    virtual bool QuickTimeInstalled() const { return true; }
    virtual int32_t SystemVersion() const;
    // Draws the sample text that warms the font cache.
    virtual void WarmFontCache();

  private:
    void AddMenuHandlers();
    void OpenSteps();
};

// The running application object.
App& TheApp();

// "Sorry, couldn't open the file.", an empty line and the reason.
QString OpenFailureText(const QString& reason);

// The class name of the fatal-error report: the last of the framework's exception classes
// that the exception is an instance of, or "unknown".
QString ExceptionClassName(const std::exception& error);
