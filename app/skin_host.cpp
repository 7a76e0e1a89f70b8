#include "app/skin_host.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "app/tform1.h"
#include "context/context.h"
#include "skin/button_engine.h"
#include "skin/slider_engine.h"

namespace brisk {

MainSkinHost::MainSkinHost(AppContext& ctx, TForm1& form) : ctx_(ctx), form_(form) {
    for (ButtonLabel* b : form.buttons) {
        registerButton(b->id(), b);
    }
    for (SliderLabel* s : form.sliders) {
        registerSlider(s->id(), s);
    }
}

void MainSkinHost::registerButton(int index, QLabel* control) {
    if (index >= 0 && index < kButtonCount) {
        buttons_[static_cast<std::size_t>(index)] = control;
    }
}

void MainSkinHost::registerSlider(int index, QLabel* control) {
    if (index >= 0 && index < kSliderCount) {
        sliders_[static_cast<std::size_t>(index)] = control;
    }
}

void MainSkinHost::watchWindow(QWidget* window, SkinWindow which) {
    windows_[static_cast<std::size_t>(which)] = window;
    window->installEventFilter(this);
}

bool MainSkinHost::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Show) {
        for (std::size_t w = 0; w < windows_.size(); ++w) {
            if (windows_[w] != watched || ctx_.skin.windowShown[w]) {
                continue;
            }
            ctx_.skin.windowShown[w] = true;
            for (int i = 0; i < kButtonCount; ++i) {
                if (buttonWindow(i) == static_cast<SkinWindow>(w)) {
                    paintButton(ctx_.skin, i);
                }
            }
            for (int i = 0; i < kSliderCount; ++i) {
                if (sliderWindow(i) == static_cast<SkinWindow>(w)) {
                    paintSlider(ctx_.skin, i);
                }
            }
        }
    }
    return QObject::eventFilter(watched, e);
}

void MainSkinHost::showButtonPicture(int index, const Bitmap& picture) {
    QLabel* c = buttons_[static_cast<std::size_t>(index)];
    if (!c || picture.empty()) {
        return;  // no picture: the control keeps what it shows
    }
    c->resize(picture.width(), picture.height());
    c->setPixmap(QPixmap::fromImage(picture.view()));
}

void MainSkinHost::showSliderPicture(int index, const Bitmap& picture) {
    QLabel* c = sliders_[static_cast<std::size_t>(index)];
    if (c && !picture.empty()) {
        c->setPixmap(QPixmap::fromImage(picture.view()));
    }
}

PixelSize MainSkinHost::sliderControlSize(int index) {
    QLabel* c =
        index >= 0 && index < kSliderCount ? sliders_[static_cast<std::size_t>(index)] : nullptr;
    return c ? PixelSize{c->width(), c->height()} : PixelSize{0, 0};
}

void MainSkinHost::clearStatusHint() {
    if (form_.lblStatus->text() != QLatin1String("Opening ...")) {
        form_.lblStatus->clear();
    }
}

std::vector<int> MainSkinHost::bookmarks() {
    // Bookmarks arrive with the per-file memory.
    return {};
}

}  // namespace brisk
