#include "tests/qt/WholeTexts.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextLayout>
#include <QTextStream>
#include <limits>

#include "controls/Translation.h"
#include "controls/qt/QtFont.h"

namespace {

// A control of the window as the model names it: a radio item or a tab bar belongs to the
// control it was made for.
const QWidget* ControlOf(const QWidget* w, const QWidget& window) {
    for (; w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) return w;
    return nullptr;
}

struct Piece {
    const QWidget* control;   // the model's control it belongs to
    QString where;            // the control, and the item or tab in it
    QString text;             // empty for a control drawn without words
    QRectF drawn;             // in the window: the text as drawn, or the control's whole box
    QRectF room;              // in the window: where the text must stay
    qreal space = 0;          // a blank's width in its font: two texts closer than that read as one
};

QRectF InWindow(const QWidget& w, const QRectF& r, const QWidget& window) {
    return r.translated(QPointF(w.mapTo(&window, QPoint(0, 0))));
}

// The text as the style lays it out in room, with flags: across, its advance (a wrapped text's
// longest line's); down, from the top of its highest glyph on the first line to the bottom of
// its lowest on the last, which is what meets a neighbour (a line's leading is empty).
QRectF TextIn(const QWidget& w, const QRect& room, int flags, const QString& text) {
    const QFontMetricsF metrics(w.font());
    QRectF laid = metrics.boundingRect(QRectF(room), flags, text);
    if (!(flags & Qt::TextWordWrap)) {
        const qreal width = metrics.horizontalAdvance(text);
        const qreal left = flags & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                           : flags & Qt::AlignRight ? room.left() + room.width() - width
                                                    : room.left();
        laid = QRectF(left, laid.top(), width, laid.height());
    }
    // The line's own ascent and descent: a letter the font lacks comes from a fallback face
    // (a CJK one), which may make the line taller and set its baseline lower.
    QTextLayout layout(text, w.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout.endLayout();
    const QRectF ink = metrics.tightBoundingRect(text);
    return QRectF(QPointF(laid.left(), laid.top() + line.ascent() + ink.top()),
                  QPointF(laid.right(), laid.bottom() - line.descent() + ink.bottom()));
}

void AddWorded(const QWidget& w, const QWidget& window, std::vector<Piece>& pieces) {
    const QWidget* control = ControlOf(&w, window);
    if (!control) control = &w;
    const QString name = control->objectName();
    const auto add = [&](QString where, QString text, QRectF drawn, QRectF room) {
        // A mark without a letter or a figure (the red dots of an address) is a picture.
        if (!text.contains(QRegularExpression("\\w"))) return;
        pieces.push_back({control, std::move(where), std::move(text), InWindow(w, drawn, window),
                          InWindow(w, room, window), QFontMetricsF(w.font()).horizontalAdvance(' ')});
    };
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect room = label->contentsRect();
        add(name, label->text(), TextIn(w, room, int(label->alignment()) | wrap, label->text()), room);
    } else if (const auto* box = qobject_cast<const QAbstractButton*>(&w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const bool radio = qobject_cast<const QRadioButton*>(box);
        const bool check = qobject_cast<const QCheckBox*>(box);
        if (radio || check) {
            const QRect room = w.style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, box);
            QString where = name;
            if (radio && control != box)
                where += " item " + QString::number(box->parentWidget()->findChildren<QRadioButton*>().indexOf(box));
            add(where, box->text(), TextIn(w, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text()),
                room);
        } else {
            const QRect room = w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, box);
            add(name, box->text(), TextIn(w, room, Qt::AlignCenter | Qt::TextShowMnemonic, box->text()), room);
        }
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = group->alignment();
        const QRect title = w.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        add(name + " title", group->title(), title, group->rect());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&w)) {
        // The style keeps a margin at each side of a tab's text.
        const int margin = w.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs) / 2;
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect room = tabs->tabRect(i).adjusted(margin, 0, -margin, 0);
            add(name + " tab " + QString::number(i), tabs->tabText(i), TextIn(w, room, Qt::AlignCenter, tabs->tabText(i)), room);
        }
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(&w)) {
        const auto actions = bar->actions();
        for (int i = 0; i < actions.size(); ++i) {
            // A title the bar has no room for is moved into its overflow menu: no place at all.
            const QRect r = bar->actionGeometry(actions[i]);
            add("menu " + QString::number(i), actions[i]->text(), r.isEmpty() ? QRect(bar->width(), 0, 1, 1) : r, bar->rect());
        }
    }
}

QString Box(const QRectF& r) {
    return QString("%1,%2 %3x%4").arg(r.left(), 0, 'f', 1).arg(r.top(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

// A text meets another when they share more than a rounding's sliver.
bool Meet(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 0.01 && both.height() > 0.01;
}

// Holds it within half a pixel across and a pixel and a half down: what antialiasing spreads,
// and a glyph whose top meets the line's (the CJK face fills the Latin line, its glyphs' boxes
// measured in whole pixels at these sizes), are not cut.
bool Holds(const QRectF& room, const QRectF& text) { return room.adjusted(-0.5, -1.5, 0.5, 1.5).contains(text); }

}  // namespace

std::vector<std::string> TextLayoutFaults(const QWidget& window) {
    std::vector<Piece> pieces;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        AddWorded(*w, window, pieces);
        // A control takes its whole box, which another's text must not run into; a label only
        // what its text covers.
        if (!qobject_cast<const QLabel*>(w) && ControlOf(w, window) == w)
            pieces.push_back({w, w->objectName(), {}, InWindow(*w, QRectF(w->rect()), window), {}, 0});
    }

    std::vector<std::string> faults;
    const QString title = window.objectName();
    const auto fault = [&](const Piece& p, const QString& what) {
        faults.push_back(QString("%1: %2 \"%3\" %4").arg(title, p.where, p.text, what).toStdString());
    };
    const auto related = [](const QWidget* a, const QWidget* b) {
        return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
    };
    for (const Piece& p : pieces) {
        if (p.text.isEmpty()) continue;
        if (!Holds(p.room, p.drawn))
            fault(p, "is cut: " + Box(p.drawn) + " in " + Box(p.room));
        // Every box it is drawn in, up to the window, holds it inside its bevel.
        for (const QWidget* up = p.control->parentWidget(); up; up = up->parentWidget()) {
            const QRectF box = InWindow(*up, QRectF(up->contentsRect()), window);
            if (!Holds(box, p.drawn)) {
                fault(p, "runs out of " + (up == &window || up->objectName().isEmpty() ? QString("the window") : up->objectName()));
                break;
            }
            if (up == &window) break;
        }
        for (const Piece& q : pieces) {
            if (&q == &p || (q.text.isEmpty() && related(p.control, q.control))) continue;
            // Two texts of one control (a group's title and its items, two tabs) meet as any do.
            if (!q.text.isEmpty() && p.control != q.control && related(p.control, q.control)) continue;
            if (!q.text.isEmpty() && &q < &p) continue;  // each pair of texts once
            if (Meet(p.drawn, q.drawn))
                fault(p, "overlaps " + q.where + (q.text.isEmpty() ? QString() : " \"" + q.text + "\""));
            else if (!q.text.isEmpty() && Meet(p.drawn.adjusted(-p.space, 0, p.space, 0), q.drawn))
                fault(p, "runs into " + q.where + " \"" + q.text + "\"");
        }
    }
    return faults;
}

std::vector<std::string> LanguagesToCheck(const QString& linguasPath) {
    std::vector<std::string> languages{"en"};
    QFile file(linguasPath);
    // A list that does not read is a language without a catalogue, which fails, not none at all.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {"en", "LINGUAS_unreadable"};
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) languages.push_back(line.toStdString());
    }
    return languages;
}

void WholeTextsInLanguage::SetUp() {
    if (GetParam() == "en") return;
    ASSERT_EQ(controls::UseCatalogueFrom({CATALOGUE_DIR}, {GetParam()}, TRANSLATION_DOMAIN), GetParam());
    // The faces the build makes for the language's own letters, as the program takes them.
    controls::qt::UseFacesOfLanguage({CATALOGUE_DIR "/../fonts"});
}

void WholeTextsInLanguage::TearDown() { controls::SetTranslation("", std::nullopt); }

void WholeTextsInLanguage::Look(const char* state, const QWidget& window) {
    for (const std::string& f : TextLayoutFaults(window)) faults.push_back(GetParam() + ", " + state + ", " + f);
}

std::string WholeTextsInLanguage::Faults() const {
    std::string all;
    for (const std::string& line : faults) all += line + "\n";
    return all;
}
