#pragma once

namespace kestrava {

// Which cards a deck in play holds: the 22 majors, the 56 minors or all 78.
enum class CardSet { Majors22, Minors56, All78 };

} // namespace kestrava
