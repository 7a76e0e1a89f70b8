#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QString>
#include <QWidget>

namespace brisk {

// Names a new control (the language file and the tests find it by that name) and puts it at
// x, y in its parent with size w x h.
template <typename W>
W* place(W* control, const char* name, int x, int y, int w, int h) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(x, y, w, h);
    return control;
}

// A label made and placed the same way; skinned windows draw most of their pictures in labels.
inline QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                          int w, int h) {
    return place(new QLabel(text, parent), name, x, y, w, h);
}

}  // namespace brisk
