#pragma once

namespace fg {

// The device's volume keys step the master volume by a tenth, held within 0 and 1. The volume
// is kept in whole hundredths (the slider's unit), so 0.4 and seven steps up is exactly 1.
double volumeUp(double volume);
double volumeDown(double volume);

}  // namespace fg
