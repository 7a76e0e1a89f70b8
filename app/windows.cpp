/*
 * Lists the fixed window set as an array and finds a window by its Qt object name.
 */
#include "app/windows.h"

#include "app/tform1.h"
#include "library/tform11.h"
#include "playlist/tform5.h"
#include "prefs/tform2.h"
#include "video/tform3.h"
#include "video/tform4.h"
#include "video/tform8.h"
#include "windows/tform10.h"
#include "windows/tform12.h"
#include "windows/tform13.h"
#include "windows/tform14.h"
#include "windows/tform6.h"
#include "windows/tform7.h"
#include "windows/tform9.h"

namespace brisk {

std::array<QWidget*, 14> Windows::all() const {
    return {form1, form2, form3,  form4,  form5,  form6,  form7,
            form8, form9, form10, form11, form12, form13, form14};
}

QWidget* Windows::byName(const char* name) const {
    for (QWidget* w : all()) {
        // Empty slots are skipped, so a lookup before every window exists still works; the first
        // window with the name wins.
        if (w && w->objectName() == QLatin1String(name)) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace brisk
