#pragma once

#include <QDBusConnection>
#include <QObject>
#include <cstdint>
#include <optional>

namespace brisk {

// Keeps the desktop's screen saver away while held, through its inhibition service. Without
// that service nothing happens.
class ScreenAwake : public QObject {
    Q_OBJECT
public:
    explicit ScreenAwake(QDBusConnection bus);
    ~ScreenAwake() override;  // lets go

    void hold(bool on);
    bool holding() const { return cookie_.has_value(); }

private:
    void release();

    QDBusConnection bus_;
    bool wanted_ = false;
    bool asking_ = false;  // an inhibition request is under way
    std::optional<uint32_t> cookie_;
};

}  // namespace brisk
