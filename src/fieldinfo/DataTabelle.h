#pragma once
// Common base of the generated lookup tables of the field information.

namespace checkORLU {

class DataTabelle {
public:
    DataTabelle() = default;
    DataTabelle(const DataTabelle&) = default;
    DataTabelle& operator=(const DataTabelle&) = default;
    virtual ~DataTabelle() = default;
};

}  // namespace checkORLU
