#pragma once
// A window's menu bar: a tree of items whose root holds the menus of the bar.

#include <memory>
#include <string>
#include <vector>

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

class TMainMenu : public TObject {
public:
    explicit TMainMenu(std::string name) : TObject(std::move(name)), root_("", "") {}

    // The menus of the bar, left to right; each holds its items.
    TMenuItem& Items() { return root_; }
    const TMenuItem& Items() const { return root_; }

private:
    TMenuItem root_;
};

}  // namespace controls
