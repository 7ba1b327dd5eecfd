#include "controls/FaderLogic.h"

namespace controls {

FadeRequest FaderLogic::FadeIn(double seconds) {
    return {FadeAction::Show, seconds == -1 ? DefaultFadeSeconds : seconds};
}

FadeRequest FaderLogic::FadeOut(double seconds, bool close) {
    CloseWindowOnFadeOut = close;
    return {FadeAction::Hide, seconds};
}

FadeRequest FaderLogic::FadeOut(bool close) {
    return FadeOut(DefaultFadeSeconds, close);
}

FadeRequest FaderLogic::FadeOut() {
    return FadeOut(DefaultFadeSeconds, false);
}

FadeRequest FaderLogic::FadeOut(double seconds) {
    return FadeOut(seconds, false);
}

void FaderLogic::Started(int /*action*/, int effect, bool windowVisible, ConsoleFadeFlags* console) const {
    if (effect != FadeEffect || !console)
        return;
    console->Transitioning = true;
    // Already the state after the fade: a shown window is fading out, a hidden one fading in.
    console->IsVisible = !windowVisible;
}

FadeEnd FaderLogic::Completed(int action, int effect, ConsoleFadeFlags* console) const {
    FadeEnd end = FadeEnd::None;
    if (effect == FadeEffect) {
        if (action == static_cast<int>(FadeAction::Show))
            end = FadeEnd::Show;
        if (action == static_cast<int>(FadeAction::Hide))
            end = CloseWindowOnFadeOut ? FadeEnd::Close : FadeEnd::Hide;
    }
    Cancelled(console);
    return end;
}

void FaderLogic::Cancelled(ConsoleFadeFlags* console) const {
    if (console)
        console->Transitioning = false;
}

}  // namespace controls
