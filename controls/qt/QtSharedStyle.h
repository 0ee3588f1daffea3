#pragma once
// A proxy of the application's style that every widget of one kind shares, made once and going
// with the application. It is found again by its name: the proxies have no meta-object of their
// own, so a cast to one would take any other proxy (a spin box given the menus' style).

#include <QApplication>
#include <QStyle>

namespace controls::qt {

template <class Style>
QStyle* SharedStyle(const char* name) {
    if (auto* style = qApp->findChild<QStyle*>(name, Qt::FindDirectChildrenOnly)) return style;
    auto* style = new Style(QApplication::style()->name());
    style->setObjectName(name);
    style->setParent(qApp);
    return style;
}

}  // namespace controls::qt
