#pragma once
// The case and the error sink of the check run on the calling thread.
#include "kesu/data/Forward.h"

namespace checkORLU {

// Null outside a check run.
kesu::data::KESUSteuerFallBase* aktuellerSteuerFall();
kesu::data::FehlerSammler* aktuellerFehlerSammler();

// Makes a case and a sink current for one run. They are per thread, so runs
// on different host threads never mix, and cleared on every exit of the run.
class AktuellerFall {
public:
    AktuellerFall(kesu::data::KESUSteuerFallBase& steuerFall, kesu::data::FehlerSammler& fehlerSammler);
    ~AktuellerFall();
    AktuellerFall(const AktuellerFall&) = delete;
    AktuellerFall& operator=(const AktuellerFall&) = delete;

private:
    kesu::data::KESUSteuerFallBase* vorherFall_;
    kesu::data::FehlerSammler* vorherSammler_;
};

}  // namespace checkORLU
