#pragma once

#include <QDBusConnection>
#include <QStringList>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/process.h"
#include "tests/support/test_support.h"

namespace brisk::test {

// A bus address's value: bytes other than letters, digits and -_/.\* go as %XX.
inline std::string busAddressValue(const std::string& raw) {
    std::string out;
    for (unsigned char c : raw) {
        if (std::isalnum(c) || std::strchr("-_/.\\*", c)) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// A session bus of the test's own, so nothing reaches the desktop the tests run on. Suites that
// use it link Qt DBus.
class PrivateBus {
public:
    explicit PrivateBus(const std::string& folder)
        : address_("unix:path=" + busAddressValue(folder + "bus")),
          // Away from the test's output: a daemon left by a crashed test must not hold it open.
          daemon_("/bin/sh",
                  {"-c",
                   "exec dbus-daemon --session --nofork --nopidfile --address=\"$0\" "
                   "</dev/null >/dev/null 2>&1",
                   address_},
                  folder) {
        ready_ = waitFor([&] {
                     return std::filesystem::exists(folder + "bus") || !daemon_.running();
                 }) &&
                 daemon_.running();
    }
    ~PrivateBus() {
        for (const QString& name : names_) {
            QDBusConnection::disconnectFromBus(name);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool ready() const { return ready_; }
    // For DBUS_SESSION_BUS_ADDRESS of a program the test starts.
    const std::string& address() const { return address_; }
    QDBusConnection connection(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(QString::fromStdString(address_), name);
    }

private:
    std::string address_;
    ChildProcess daemon_;
    bool ready_ = false;
    QStringList names_;
};

}  // namespace brisk::test
