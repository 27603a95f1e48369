#pragma once
// Turns arbitrary bytes into a tax case and a list of queries of the
// field-information and print-template services.
//
// The bytes are read as lines "name=value"; a line that names nothing known
// is skipped, so every input gives some case. In a value "\n" stands for a
// line feed and "\\" for a backslash; every other byte stands for itself.
//
//   year=2009  subType=77  caseType=base
//   header.code=1  header.sendMode=2  header.longText=...  (every header value)
//   sender.name=...  sender.street=...  sender.postcode=...  sender.town=...
//   id1=...  id2=...  id3=...  forms.ORLU=1  forms.ESt1A=1
//   field=KEY,INSTANCE,ROW,VALUE
//   info=YEAR,SUBTYPE,KEY,INSTANCE,ROW  (and one question per field line)
//   print=YEAR,SUBTYPE
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/Unterfallart.h"
#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/data/SpeicherSteuerFall.h"

namespace orlufuzz {

// A question to the field-information service.
struct FeldInfoFrage {
    int32_t jahr = 0;
    std::string unterfallart;
    std::string feldkennung;
    int32_t lfdNr = 0;
    int32_t zeile = 0;
};

// A question to the print-template service of a year, by its factory name.
struct DruckvorlagenFrage {
    std::string jahr;
    std::string unterfallart;
};

struct Eingabe {
    std::unique_ptr<kesu::data::KESUSteuerFallBase> steuerFall;
    kesu::kesuplugin::Unterfallart unterfallart{77};
    int32_t jahr = 0;
    kesu::kesuplugin::Veranlagungszeitraum veranlagungszeitraum{0, "YYYY"};
    std::vector<FeldInfoFrage> feldInfoFragen;
    std::vector<DruckvorlagenFrage> druckvorlagenFragen;
};

Eingabe leseEingabe(const uint8_t* daten, std::size_t groesse);

// The sub-type of a text: by its code when the text is an integer, else by
// name; a text whose number does not fit gives 77.
kesu::kesuplugin::Unterfallart unterfallartAus(const std::string& text);

// Digits with an optional sign, clamped to [kleinste, groesste]; anything
// else gives 0 (or kleinste when 0 lies outside).
int32_t zahlAus(const std::string& text, int32_t kleinste, int32_t groesste);

}  // namespace orlufuzz
