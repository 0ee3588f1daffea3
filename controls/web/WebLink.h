#pragma once
// The page's address kept to the link of what the program shows, and followed when the user
// changes it. The page replaces the address's fragment (adding nothing to the history) when
// the link changes, so copying the address shares the window as it is; a link the user gives
// the address (pasted into it, or Back and Forward) comes back as input and is applied through
// the program's own ApplyLink, as at start-up, after which the address shows the link of what
// the window then shows. The address keeps the last link when the program ends, so starting
// it again (or opening the address anew) shows the window as it was left.

#include <functional>
#include <string>
#include <string_view>

#include "controls/Application.h"
#include "controls/LinkFollower.h"

namespace controls::web {

class WebLink {
public:
    WebLink(TApplication& application, std::function<std::string()> link, TLinkFollower::TApply apply);

    // A link the user gave the address.
    void Follow(const std::string& link);
    // After each input: a link that waited for a modal form applies once it has gone.
    void Settle();
    // After each flush of what the page shows: the page is given the link when it changed, and
    // at once whenever a followed link has applied or the program has ended.
    void Show();

private:
    TApplication& application_;
    std::function<std::string()> link_;
    TLinkFollower follower_;
    std::string shown_;
    bool followed_ = false;  // a link applied since the page was last given one
};

// Called by start-up: link works out the program's link from its controls, apply applies one
// as the user's input (the program's ApplyLink), given is the link it was started with, which
// the address keeps as it was given until the user changes something.
void KeepAddressLink(TApplication& application, const std::string& given, std::function<std::string()> link,
                     TLinkFollower::TApply apply);

}  // namespace controls::web
