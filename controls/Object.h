#pragma once
// The root of every control, form and the application: a name and nothing else.

#include <functional>
#include <string>
#include <utility>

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

// The one way a form attaches its handlers: the method, run on the form, as an event of any
// kind, e.g. IPSpinEdit1->OnChange = Handler(this, &TSubnetForm::IPSpinEdit1Change).
template <class Form, class Owner, class... Args>
auto Handler(Form* form, void (Owner::*method)(Args...)) {
    return [form, method](Args... args) { (form->*method)(std::forward<Args>(args)...); };
}

}  // namespace controls
