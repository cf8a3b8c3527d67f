#pragma once
#include "engine/display/Geometry.h"
#include "engine/display/Node.h"

namespace eng {

// The mask lies in its object's local frame: its centre at (maskX, maskY) from the object's centre,
// turned by maskRotation (degrees, clockwise). These map between that frame and the mask image's
// own points (0, 0 at its top left).
inline Affine maskToLocal(const Node& node, Size maskSize) {
    return Affine::translate(node.maskX(), node.maskY()) * Affine::rotate(node.maskRotation()) *
           Affine::translate(-maskSize.width / 2, -maskSize.height / 2);
}

inline Affine localToMask(const Node& node, Size maskSize) {
    return maskToLocal(node, maskSize).inverted();
}

}  // namespace eng
