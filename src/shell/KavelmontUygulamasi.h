#pragma once
// The program's application object: every exception that an event handler
// (a slot, a key or mouse handler, a timer) lets through reaches the error
// handler instead of ending the program. The dataset layer's binders hand
// their errors to the same handler.

#include "components/window/KutuMesajServisi.h"
#include "shell/HataYakalayici.h"

#include <QApplication>

#include <exception>
#include <functional>

// Runs one event delivery; an exception it throws goes to isleyici (the
// silent refusal is dropped without a word) and the event counts as not
// handled.
bool OlayHatasiniYakala(const std::function<bool()>& teslim,
                        const std::function<void(std::exception_ptr)>& isleyici);

class KavelmontUygulamasi : public QApplication {
public:
    KavelmontUygulamasi(int& argc, char** argv);
    ~KavelmontUygulamasi() override;

    bool notify(QObject* alici, QEvent* olay) override;

    // The handler, for the main window to lend it the data module and its
    // recovery steps.
    HataYakalayici& hataYakalayici() { return yakalayici_; }

private:
    // The program's questions and messages appear as message boxes.
    KutuMesajServisi kutular_;
    HataYakalayici yakalayici_;
};
