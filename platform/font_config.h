#pragma once

#include <thread>

namespace brisk {

// Loads the system's font configuration on a worker thread, so that the toolkit finds it loaded
// when it first measures text instead of reading it then. The destructor waits for the worker.
class FontConfigLoad {
public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

private:
    std::thread worker_;
};

}  // namespace brisk
