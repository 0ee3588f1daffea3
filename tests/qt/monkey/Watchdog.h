#pragma once
// Ends the process with a message when the GUI thread has not come back from one step for too
// long: a hang, which a test could otherwise only wait out.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience) : patience_(patience), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // A step begins: what it is, for the message should it not end in time.
    void Step(std::string what) {
        std::lock_guard lock(mutex_);
        what_ = std::move(what);
        deadline_ = std::chrono::steady_clock::now() + patience_;
        wake_.notify_one();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && !stopping_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "Hung for %lld s in: %s\n", static_cast<long long>(patience_.count()), what_.c_str());
                std::abort();
            }
        }
    }

    const std::chrono::seconds patience_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + patience_;
    std::string what_ = "start-up";
    bool stopping_ = false;
    std::thread thread_;
};
