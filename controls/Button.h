#pragma once
// Push buttons: a caption and a click handler. TBitBtn adds the stock kinds of a dialog.

#include "Control.h"
#include "Picture.h"
#include "Translation.h"

namespace controls {

class TButton : public TWinControl {
public:
    using TWinControl::TWinControl;

    // The default button of a form is pressed by Enter, the cancel button by Escape, from any
    // control of the form that leaves the key (TForm::DialogKey).
    bool Default() const { return default_; }
    void SetDefault(bool v) { Assign(default_, v); }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { Assign(cancel_, v); }

    // A click by the user or by code: runs OnClick at once.
    void Click() {
        if (OnClick) OnClick(*this);
    }

    // Enter and Space press the button that has the focus (Enter before the form's default
    // button); the arrow keys move the focus on, as Tab does.
    TKeyResult KeyDown(TKey key, TShiftState shift) override;
    bool TabStop() const override { return true; }

    TNotifyEvent OnClick;

private:
    bool default_ = false;
    bool cancel_ = false;
};

enum class TBitBtnKind { bkCustom, bkOK };

// Where a bit button's glyph and caption start, in pixels from its left edge.
struct TBitBtnLayout {
    int GlyphLeft = 0;
    int CaptionLeft = 0;
};

class TBitBtn : public TButton {
public:
    using TButton::TButton;

    // The glyph's distance from the left edge; -1 centres glyph and caption together.
    int Margin() const { return margin_; }
    void SetMargin(int v) { Assign(margin_, v); }
    // The gap between the glyph and the caption; -1 centres the caption in the room that the
    // glyph leaves to its right.
    int Spacing() const { return spacing_; }
    void SetSpacing(int v) { Assign(spacing_, v); }

    // The glyph and the caption along a button of the given width. Without a glyph or a
    // caption there is nothing to space.
    TBitBtnLayout Layout(int width, int glyphWidth, int captionWidth) const {
        const int spacing = glyphWidth == 0 || captionWidth == 0 ? 0 : spacing_;
        if (margin_ == -1 && spacing == -1) {
            const int gap = (width - glyphWidth - captionWidth) / 3;
            return {gap, gap + glyphWidth + gap};
        }
        if (margin_ == -1) {
            const int margin = (width - glyphWidth - spacing - captionWidth + 1) / 2;
            return {margin, margin + glyphWidth + spacing};
        }
        const int glyphRight = margin_ + glyphWidth;
        const int gap = spacing == -1 ? (width - glyphRight - captionWidth) / 2 : spacing;
        return {margin_, glyphRight + gap};
    }

    TBitBtnKind Kind() const { return kind_; }
    // The stock kind's glyph, drawn before the caption; an empty picture for none.
    TPicture Glyph() const;
    // bkOK: caption "OK" and the dialog's default button.
    void SetKind(TBitBtnKind k) {
        Assign(kind_, k, [this, k] {
            if (k != TBitBtnKind::bkOK) return;
            SetCaption(NC_("Buttons", "OK"));
            SetDefault(true);
        });
    }

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
    int margin_ = -1;
    int spacing_ = 4;
};

}  // namespace controls
