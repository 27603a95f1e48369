/*
 * Stores one value per setter behind the plug-in's metadata interface, so a service can fill the
 * object while knowing only that interface. The getters read the stored values back and work at
 * any time, even on an object that nobody has filled yet. Values that were never set read as
 * empty, 0, false or null, which a setter could also have stored; the list of recorded calls is
 * what tells the two cases apart.
 */
#pragma once
// The host's metadata object of one field; created empty and filled by a
// service. It notes the name of every setter call in call order, so a reader
// sees what was set and what was left alone.
#include <memory>
#include <string>
#include <vector>

#include "hostapi/Veranlagungszeitraum.h"
#include "kesu/kesuplugin/iface/IKennzahlMetaInformation.h"

namespace kesu::data {

class KennzahlMetaInformation : public kesuplugin::iface::IKennzahlMetaInformation {
public:
    KennzahlMetaInformation() = default;
    // The period and the format are held by unique_ptr, so a memberwise copy is not possible.
    // Deleting the copy operations also leaves the class without moves: hand it on by reference or
    // pointer.
    KennzahlMetaInformation(const KennzahlMetaInformation&) = delete;
    KennzahlMetaInformation& operator=(const KennzahlMetaInformation&) = delete;

    // Null until a period has been set, so check before use. The object keeps ownership: never
    // delete the result, and do not hold it beyond the object's life or across another call of the
    // setter.
    const kesuplugin::iface::IVeranlagungszeitraum* getVeranlagungszeitraum() const override {
        return zeitraum_.get();
    }
    std::string getFeldName() const override { return feldName_; }
    uint32_t getLfdNrVordruck() const override { return lfdNrVordruck_; }
    std::string getSachbereich() const override { return sachbereich_; }
    std::string getUntersachbereich() const override { return untersachbereich_; }
    std::string getKennzahl() const override { return kennzahl_; }
    // Same terms as for the period: null while no format is set, and owned by this object.
    const kesuplugin::iface::IFeldFormat* getFormat() const override { return format_.get(); }
    bool getHatFuehrende0() const override { return hatFuehrende0_; }
    std::string getSonderDruck() const override { return sonderDruck_; }
    int32_t getMaxLaenge() const override { return maxLaenge_; }
    kesu_eingef_kennzahl_t getEingefKZ() const override { return eingefKZ_; }
    uint32_t getMaxMZI() const override { return maxMZI_; }
    uint32_t getZeilenindex() const override { return zeilenindex_; }
    std::string getVordruckName() const override { return vordruckName_; }
    // A constant answer: the class has neither a field nor a setter for this flag, unlike the
    // second one.
    bool getZusatzflag1() const override { return false; }
    bool getZusatzflag2() const override { return zusatzflag2_; }

    void setVeranlagungszeitraum(const kesuplugin::iface::IVeranlagungszeitraum& zeitraum) override;
    void setFeldName(const std::string& feldName) override;
    void setLfdNrVordruck(uint32_t lfdNrVordruck) override;
    void setSachbereich(const std::string& sachbereich) override;
    void setUntersachbereich(const std::string& untersachbereich) override;
    void setKennzahl(const std::string& kennzahl) override;
    void setFormat(const kesuplugin::iface::IFeldFormat& format) override;
    void setHatFuehrende0(bool hatFuehrende0) override;
    void setSonderDruck(const std::string& sonderDruck) override;
    void setMaxLaenge(int32_t maxLaenge) override;
    void setEingefKZ(kesu_eingef_kennzahl_t eingefKZ) override;
    void setMaxMZI(uint32_t maxMZI) override;
    void setZeilenindex(uint32_t zeilenindex) override;
    void setVordruckName(const std::string& vordruckName) override;
    void setZusatzflag2(bool zusatzflag2) override;

    // The setters called so far, by name ("setFeldName", ...), in call order.
    const std::vector<std::string>& getAufrufe() const { return aufrufe_; }

private:
    std::unique_ptr<kesuplugin::Veranlagungszeitraum> zeitraum_;
    std::string feldName_;
    uint32_t lfdNrVordruck_ = 0;
    std::string sachbereich_;
    std::string untersachbereich_;
    std::string kennzahl_;
    std::unique_ptr<kesuplugin::iface::IFeldFormat> format_;
    bool hatFuehrende0_ = false;
    std::string sonderDruck_;
    // A reader that gets 0 here cannot tell setMaxLaenge(0) from no call at all without looking at
    // getAufrufe.
    int32_t maxLaenge_ = 0;
    kesu_eingef_kennzahl_t eingefKZ_ = KESU_EINGEF_KZ_KEINE;
    uint32_t maxMZI_ = 0;
    uint32_t zeilenindex_ = 0;
    std::string vordruckName_;
    bool zusatzflag2_ = false;
    std::vector<std::string> aufrufe_;
};

}  // namespace kesu::data
