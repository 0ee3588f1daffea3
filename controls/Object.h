#pragma once
// The root of every control, form and the application: a name and nothing else.

#include <functional>
#include <string>

namespace controls {

class TObject {
public:
    explicit TObject(std::string name = {}) : name_(std::move(name)) {}
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// An event handler receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject& Sender)>;

}  // namespace controls
