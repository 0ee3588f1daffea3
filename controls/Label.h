#pragma once
// A static text. A label with AutoSize takes the width of its caption in its font at once,
// so code reading the width right after a write sees the new width; a right-justified one keeps
// its right edge. Without AutoSize, or with WordWrap, the width is what it was set to.

#include <string>
#include <utility>
#include <vector>

#include "Control.h"

namespace controls {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    using TControl::TControl;

    // The label names the control for a screen reader, as it does beside it for the eye: the
    // caption, now and after every change, is the control's accessible name. One label may
    // describe several controls, as one caption does the four octets of an address; then each
    // has its place under the caption ("octet 1"), which its name adds, so that a listener can
    // tell them apart. A label may describe another label: a figure by its caption.
    void Describe(TControl& control, std::string place = {}) {
        control.describedBy_ = this;
        control.describedPlace_ = std::move(place);
        described_.push_back(&control);
        control.Changed();
    }

    // The label shows a figure that the control reports itself (a bar's least or greatest
    // position, beside the bar): a screen reader hears it from the control, not on its own.
    void Accompany(const TControl& control) { Assign(accompanied_, &control); }
    const TControl* Accompanies() const { return accompanied_; }

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { Assign(autoSize_, v, [this] { AdjustSize(); }); }

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { Assign(alignment_, a); }

    // A transparent label shows its parent's colour behind the text.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { Assign(transparent_, v); }

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { Assign(wordWrap_, v, [this] { AdjustSize(); }); }

protected:
    void FontChanged() override { AdjustSize(); }
    // A new caption: a new width, and a new name for the controls it describes.
    void CaptionChanged() override {
        AdjustSize();
        for (const TControl* control : described_) control->Changed();
    }

private:
    void AdjustSize();

    TAlignment alignment_ = TAlignment::taLeftJustify;
    bool transparent_ = true;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    std::vector<const TControl*> described_;
    const TControl* accompanied_ = nullptr;
};

}  // namespace controls
