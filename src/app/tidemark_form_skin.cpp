// Skin mode: the compact, translucent, always-on-top window.

#include "tidemark_form.h"

SkinStateBlock TTidemarkForm::packSkinState() {
    SkinStateBlock state;
    state.skinMode = skinMode;
    state.stayOnTop = skinStayOnTop;
    state.skinSize = quint8(skinSize);
    state.transparency = quint8(skinTransparency);
    state.top = skinPosition.y();
    state.left = skinPosition.x();
    return state;
}

void TTidemarkForm::placeSkinControls() {}
