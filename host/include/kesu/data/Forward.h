#pragma once
// Forward declarations of the host's tax case and error sink.

namespace kesu::data {
class KESUSteuerFallBase;
class KESUErklSteuerFall;
class FehlerSammler;
}  // namespace kesu::data
