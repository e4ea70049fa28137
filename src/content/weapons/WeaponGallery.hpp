#pragma once

namespace content {

// All 27 weapons side by side on a plain backdrop, each tilted as in its shop picture, with its
// name under it: for looking at the models (`--scene weapons`).
void BuildWeaponGallery();

}  // namespace content
