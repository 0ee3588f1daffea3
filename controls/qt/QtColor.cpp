/*
 * Turns a model colour into a QColor: system colours are looked up in the application's palette at
 * each call, so they follow its current state, and others are built from their red, green and blue
 * parts.
 */
#include "QtColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace controls::qt {

namespace {

QPalette::ColorRole SystemRole(TColor color) {
    switch (color) {
    case clWindow: return QPalette::Base;
    case clWindowText: return QPalette::Text;
    case clBtnText: return QPalette::ButtonText;
    case clBtnFace: return QPalette::Button;
    default: return QPalette::Window;  // a system colour the designs do not use
    }
}

}  // namespace

QColor ToQColor(TColor color) {
    if (IsSystemColor(color)) return QGuiApplication::palette().color(SystemRole(color));
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

}  // namespace controls::qt
