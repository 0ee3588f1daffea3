#include "WebLabel.h"

namespace controls::web {

namespace {

const char* AlignmentName(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return "right";
    case TAlignment::taCenter: return "center";
    case TAlignment::taLeftJustify: break;
    }
    return "left";
}

}  // namespace

WebLabel::WebLabel(TLabel& label, TApplication& application, int parentId)
    : WebControl(label, application, "label", parentId), label_(label) {}

void WebLabel::AddState(TJson& state) const {
    state.Add("caption", label_.Caption())
        .Add("transparent", label_.Transparent())
        .Add("alignment", AlignmentName(label_.Alignment()))
        .Add("wordWrap", label_.WordWrap())
        .Add("accompanies", label_.Accompanies() != nullptr);
}

}  // namespace controls::web
