#pragma once
// What the window fader decides, apart from any window: which transition each fade asks for,
// what the end of a fade does with the window, and the two flags it keeps for the console.

namespace controls {

// The transition codes of a fade; completion events with another effect are not fades.
constexpr int FadeEffect = 4;
enum class FadeAction { Show = 1, Hide = 2 };

constexpr double DefaultFadeSeconds = 0.5;

struct FadeRequest {
    FadeAction action;
    double seconds;
    bool operator==(const FadeRequest&) const = default;
};

// The flags of a console window: shown or fading in, and a fade running. A window class that
// derives from this gets its flags kept by its fader.
struct ConsoleFadeFlags {
    virtual ~ConsoleFadeFlags() = default;
    bool IsVisible = false;
    bool Transitioning = false;
};

enum class FadeEnd { None, Show, Hide, Close };

class FaderLogic {
  public:
    bool CloseWindowOnFadeOut = false;

    // seconds -1 stands for the default half second.
    FadeRequest FadeIn(double seconds);
    // The FadeOut overloads set CloseWindowOnFadeOut (False unless given) and pass a given
    // duration on unchanged.
    FadeRequest FadeOut(double seconds, bool close);
    FadeRequest FadeOut(bool close);
    FadeRequest FadeOut();
    FadeRequest FadeOut(double seconds);

    // A transition of the window started; console is null for a window that is no console.
    void Started(int action, int effect, bool windowVisible, ConsoleFadeFlags* console) const;
    // A transition of the window completed; returns what becomes of the window.
    FadeEnd Completed(int action, int effect, ConsoleFadeFlags* console) const;
    // A transition was dropped before its end: the flags are left as its end would leave them.
    void Cancelled(ConsoleFadeFlags* console) const;
};

}  // namespace controls
