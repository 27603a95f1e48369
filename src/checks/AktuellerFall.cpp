#include "checks/AktuellerFall.h"

namespace checkORLU {
namespace {
thread_local kesu::data::KESUSteuerFallBase* steuerFallDesLaufs = nullptr;
thread_local kesu::data::FehlerSammler* fehlerSammlerDesLaufs = nullptr;
}  // namespace

kesu::data::KESUSteuerFallBase* aktuellerSteuerFall() { return steuerFallDesLaufs; }
kesu::data::FehlerSammler* aktuellerFehlerSammler() { return fehlerSammlerDesLaufs; }

AktuellerFall::AktuellerFall(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler)
    : vorherFall_(steuerFallDesLaufs), vorherSammler_(fehlerSammlerDesLaufs) {
    steuerFallDesLaufs = &steuerFall;
    fehlerSammlerDesLaufs = &fehlerSammler;
}

// Restores what was current before, so a nested run (a test helper inside a
// run) does not leave the outer one without its case.
AktuellerFall::~AktuellerFall() {
    steuerFallDesLaufs = vorherFall_;
    fehlerSammlerDesLaufs = vorherSammler_;
}

}  // namespace checkORLU
