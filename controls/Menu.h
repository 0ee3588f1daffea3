#pragma once
// A window's menu bar: a tree of items whose root holds the menus of the bar.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Keys.h"
#include "Object.h"

namespace controls {

class TMenuItem : public TObject {
public:
    TMenuItem(std::string name, std::string caption) : TObject(std::move(name)), caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }

    TMenuItem& Add(std::string name, std::string caption) {
        items_.push_back(std::make_unique<TMenuItem>(std::move(name), std::move(caption)));
        return *items_.back();
    }
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

    // Choosing the item, by the user or by code: runs OnClick at once.
    void Click() {
        if (OnClick) OnClick(*this);
    }

    TNotifyEvent OnClick;

private:
    std::string caption_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

// The bar is used from the keyboard and the pointer alike, and what each key and pointer act
// does to it is decided here, for every binding: F10 takes the keyboard to the first title;
// Left and Right go from menu to menu round the end (an open menu stays open, at its first
// item); Down, Up, Enter and Space open the menu under the focused title; Down and Up go round
// its items, Home and End to its first and last; Enter or Space chooses the item; Escape
// closes the menu, then leaves the bar; F10 and Tab leave it. A press on a title opens its
// menu (on the open one's, closes it), moving onto another title while a menu is open opens
// that one, onto an item highlights it, a click chooses it. Choosing leaves the bar before the
// item's Click runs. A press anywhere else while the bar has the keyboard only leaves it. The
// form's focus never leaves its control while the bar has the keyboard, so leaving gives it
// back where it was. An item captioned "-" is a separator, never highlighted.
class TMainMenu : public TObject {
public:
    explicit TMainMenu(std::string name) : TObject(std::move(name)), root_("", "") {}

    // The menus of the bar, left to right; each holds its items.
    TMenuItem& Items() { return root_; }
    const TMenuItem& Items() const { return root_; }

    // The bar has the keyboard: every key goes to KeyDown until it is left.
    bool Active() const { return active_; }
    // The menu whose title or item has the focus while the bar is active, else -1.
    int Current() const { return current_; }
    // Whether the current menu is open under its title.
    bool Open() const { return open_; }
    // The highlighted item of the open menu (its place among the menu's items), or -1 while
    // the focus is on the title.
    int Highlighted() const { return highlighted_; }
    // The menu open under its title while the bar is active, else -1.
    int OpenMenu() const { return active_ && open_ ? current_ : -1; }
    // What has the focus while the bar is active: the current menu's title (item -1), or the
    // highlighted item of the open menu; nothing (menu -1) while it is not.
    struct TPlace {
        int menu = -1, item = -1;
        bool operator==(const TPlace&) const = default;
    };
    TPlace Focused() const;

    // F10: the bar takes the keyboard, its first title focused, no menu open. Nothing for a
    // bar without menus.
    void Enter();
    // The bar lets the keyboard go and every menu closes.
    void Leave();
    // A key while the bar is active; krIgnored for a key it does not use, which the window
    // system may still act on.
    TKeyResult KeyDown(const TKeyStroke& stroke);

    // The pointer's acts, by the menus' and items' places.
    void PressTitle(int menu);
    void PointTitle(int menu);
    void PointItem(int menu, int item);
    void ClickItem(int menu, int item);
    // An assistive technology presses a title: its menu opens at its first item.
    void OpenTitle(int menu);
    // A press of the pointer anywhere but on the bar's titles and its open menu, in any window.
    // While the bar has the keyboard (a menu open, or F10's title), the press leaves the bar and
    // does nothing else, as a desktop's open menu takes it (F10 opens the first menu there);
    // returns whether it was taken so, which the binding keeps from anything under the pointer.
    bool PressOutside();

    // The binding's one observer: called after every change of the state above.
    void SetView(std::function<void()> view) { view_ = std::move(view); }

private:
    int MenuCount() const { return static_cast<int>(root_.Items().size()); }
    // The items of menu that can be highlighted, in order.
    std::vector<int> Selectable(int menu) const;
    void Set(bool active, int current, bool open, int highlighted);
    void Choose(int menu, int item);

    TMenuItem root_;
    bool active_ = false;
    int current_ = -1;
    bool open_ = false;
    int highlighted_ = -1;
    std::function<void()> view_;
};

}  // namespace controls
