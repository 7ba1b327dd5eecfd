#include "platform/fw/Application.h"
#include "platform/fw/Window.h"

namespace {

// Until the application core lands: one window that names the documents it was given.
class StartWindow : public fw::Window {
    // The only window: closing it ends the program.
    bool CancelClose() override {
        fw::Application::Instance()->Quit(0);
        return false;
    }
};

class StartApp : public fw::Application {
    void Open() override {
        auto& window = fw::Instance<StartWindow>();
        window.setWindowTitle(QStringLiteral("Korvel"));
        window.resize(640, 400);
        window.Show();
    }
    void OpenDocument(const fw::FolderItem& file) override {
        fw::Instance<StartWindow>().setWindowTitle(QStringLiteral("Korvel - ") + file.DisplayName());
    }
};

}  // namespace

int main(int argc, char** argv) {
    fw::Runtime runtime(argc, argv);
    fw::Runtime::setApplicationName(QStringLiteral("Korvel"));
    fw::Runtime::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    StartApp app;
    return app.Run(fw::Runtime::arguments().mid(1));
}
