#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "prefs/associations.h"

namespace brisk {

class TForm2;

// The association list of the preferences window: its ticks as they were when the window was
// shown, the changed flag that a click on the list, Select All or Select None sets, and on
// close, ahead of the window's other close steps, the changed ticks handed to `apply`.
class AssociationTicks : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<void(const std::vector<TickChange>&)>;
    AssociationTicks(TForm2& form, Apply apply);

    bool changed() const { return changed_; }
    std::vector<bool> ticks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tickAll(bool ticked);

    TForm2& form_;
    Apply apply_;
    std::vector<bool> remembered_;
    bool changed_ = false;
};

}  // namespace brisk
