/*
 * Reads a field's current text from the form and compares an answer with it. Nothing is calculated
 * or changed here, so the form's handlers must have written their results before a call. Main page
 * fields come from their edits, row fields from the grid that ShowSubnetDetails fills.
 */
#include "Practice.h"

#include "Main.h"

using practice::TSubnetField;

std::string ShownAnswer(const TSubnetForm& f, TSubnetField field, int row) {
    switch (field) {
        case TSubnetField::Class: return f.NetworkClassEdit->Text();
        case TSubnetField::BitsAvailable: return f.SubnetBitsAvailableEdit->Text();
        case TSubnetField::Subnets: return f.NumberOfSubnetsEdit->Text();
        case TSubnetField::HostsPerSubnet: return f.NumberOfHostsPerSubnetEdit->Text();
        case TSubnetField::UsableSubnets: return f.UseableSubnetsEdit->Text();
        case TSubnetField::UsableHosts: return f.UseableHostsEdit->Text();
        case TSubnetField::MaskBinary: return f.SubnetMaskInBinaryEdit->Text();
        case TSubnetField::Mask: return f.SubnetMaskEdit->Text();
        case TSubnetField::HostBinary: return f.HostIPinBinaryEdit->Text();
        case TSubnetField::NetworkPortion: return f.HostNetworkPortionInDecimalEdit->Text();
        case TSubnetField::NetworkPortionBinary: return f.HostNetworkPortionInBinaryEdit->Text();
        case TSubnetField::HostPortion: return f.HostHostPortionInDecimalEdit->Text();
        case TSubnetField::HostPortionBinary: return f.HostHostPortionInBinaryEdit->Text();
        case TSubnetField::RowAddress:
        case TSubnetField::RowRole: break;
    }
    // A subnet choice of 0 or past the last leaves the previous list in the grid under the
    // caption that says none is shown.
    const controls::TStringGrid& grid = *f.SubnetStringGrid;
    // The caption is set in translation, so it is compared with the translation. Row 0 holds the
    // headings and is refused like a row past the end.
    if (f.SubnetDetailsTopLabel->Caption() != controls::Translate("SubnetForm", kDetailsCaption) || row < 1 || row >= grid.RowCount()) return "";
    return grid.Cells(field == TSubnetField::RowAddress ? 1 : 3, row);
}

// An empty expected text is passed on too, and practice::SameAnswer decides what matches it.
bool IsRightAnswer(const TSubnetForm& form, TSubnetField field, std::string_view answer, int row) {
    return practice::SameAnswer(field, ShownAnswer(form, field, row), answer);
}
