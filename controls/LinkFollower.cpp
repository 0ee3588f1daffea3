#include "LinkFollower.h"

#include <utility>

namespace controls {

bool TLinkFollower::Follow(std::string link) {
    if (application_.Terminated()) return false;
    waiting_ = std::move(link);
    return Settle();
}

bool TLinkFollower::Settle() {
    if (!waiting_ || application_.ModalForm()) return false;
    if (application_.Terminated()) {
        waiting_.reset();
        return false;
    }
    Apply(*std::exchange(waiting_, std::nullopt));
    return true;
}

// Each step of applying is an input of its own; what escapes the rest is caught here, as any
// input's would be.
void TLinkFollower::Apply(const std::string& link) {
    application_.Dispatch([&] { apply_(link); });
}

}  // namespace controls
