/*
 * Shows a splitter's place, colour and cursor, set at construction and again through the link.
 */
#include "QtSplitter.h"

namespace controls::qt {

QtSplitter::QtSplitter(TSplitter& splitter, QWidget* parent)
    : QFrame(parent), splitter_(splitter), link_(*this, splitter, [this] { ShowModel(); }) {
    setAutoFillBackground(true);
    ShowModel();
}

void QtSplitter::ShowModel() {
    ShowPlacement(*this, splitter_);
    ShowColor(*this, QPalette::Window, splitter_.Color());
    // Every cursor but crHSplit shows as the arrow.
    setCursor(splitter_.Cursor() == TCursor::crHSplit ? Qt::SplitHCursor : Qt::ArrowCursor);
}

}  // namespace controls::qt
