#include "ui/InputFiledConvert.h"

#include "core/Fa.h"

REGISTER_COMPONENT(InputFiledConvert)

void InputFiledConvert::Awake() {
    if (TextReal) TextReal->supportRichText = false;
}

void InputFiledConvert::FixedUpdate() {
    if (!TextFake || !TextReal) return;
    // Set again each step: a scene or a style may have turned it back on.
    TextReal->supportRichText = false;
    TextReal->SetText(Fa::faConvert(TextFake->text));
}
