#pragma once
// A static text.

#include "Control.h"

namespace controls {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    using TControl::TControl;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c) {
        if (c == caption_) return;
        caption_ = std::move(c);
        Changed();
    }

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) {
        if (a == alignment_) return;
        alignment_ = a;
        Changed();
    }

    // A transparent label shows its parent's colour behind the text.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) {
        if (v == transparent_) return;
        transparent_ = v;
        Changed();
    }

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) {
        if (v == wordWrap_) return;
        wordWrap_ = v;
        Changed();
    }

private:
    std::string caption_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool transparent_ = true;
    bool wordWrap_ = false;
};

}  // namespace controls
