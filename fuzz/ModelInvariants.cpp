#include "ModelInvariants.h"

#include <cstddef>

#include "controls/Edit.h"
#include "controls/SpinEdit.h"
#include "controls/Spoken.h"

namespace fuzz {

using namespace controls;

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the sequence a lead byte starts as the model decodes it (0: no lead byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool Enabled(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

}  // namespace

TextScan ScanText(std::string_view text) {
    TextScan scan;
    for (std::size_t i = 0; i < text.size(); ++scan.codePoints) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) whole = IsContinuation(static_cast<unsigned char>(text[i + k]));
        if (!whole) {
            scan.valid = false;
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : static_cast<char32_t>(lead & (0x3F >> (length - 1)));
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kShortest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) scan.valid = false;
        if (c == U'\n' || c == U'\r' || c == 0x85 || c == 0x2028 || c == 0x2029) scan.lineBreak = true;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) scan.control = true;
        i += length;
    }
    return scan;
}

void CheckModel(const ModelTargets& t, Checker& check) {
    for (const TCustomEdit* edit : t.edits) {
        const TextScan scan = ScanText(edit->Text());
        check.Expect(scan.valid, edit->Name(), "'s text is valid UTF-8");
        check.Expect(!scan.lineBreak && !scan.control, edit->Name(),
                     "'s one line holds no line break or control character");
        const bool within = edit->Anchor() >= 0 && edit->Anchor() <= scan.codePoints && edit->Caret() >= 0 &&
                            edit->Caret() <= scan.codePoints;
        check.Expect(within, edit->Name(), "'s selection lies within its text");
    }
    const TApplication& app = t.application;
    for (const TForm* form : t.forms) {
        if (!form->Showing()) continue;
        const TWinControl* focus = form->ActiveControl();
        if (!focus) continue;
        check.Expect(t.FormOf(*focus) == form, form->Name(), "'s focus is on a control of its own");
        check.Expect(focus->CanFocus() && Enabled(*focus), form->Name(), "'s focus is on a control that can take it, ",
                     focus->Name());
    }
    if (const TForm* modal = app.ModalForm(); modal && app.ActiveForm())
        check.Expect(app.ActiveForm() == modal, "no window but the modal ", modal->Name(), " is active while it shows");
    for (const TSpinEdit* spin : t.spins) {
        // What a screen reader is told of the range, even while the range holds no value.
        const TSpokenRange range = SpokenRange(*spin);
        check.Expect(range.min <= range.max && (range.description.empty() || range.min == spin->Value()),
                     spin->Name(), "'s range is told with its minimum not above its maximum");
        const TForm* form = t.FormOf(*spin);
        if (form && form->ActiveControl() == spin) continue;
        check.Expect(ParseInt32(spin->Text()) == spin->Value(), spin->Name(),
                     " without the focus shows the value the program reads");
    }
}

}  // namespace fuzz
