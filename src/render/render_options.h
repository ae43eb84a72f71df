// What a frame shows, as the pipeline takes it: the projection and view, the size, the shading,
// the lines, markers and labels, the colours and the label font. The scene builder
// (scene/scene_builder) makes it from the user's settings; the pipeline knows nothing of how they
// are stored.
#pragma once

#include <string>

#include "settings/colour_and_font.h"

namespace zs {

struct RenderOptions {
    bool globe = false;  // else the Mercator map
    // The view's centre, degrees: the sub-solar point of the frame's moment, or the fixed one.
    bool viewFromSun = false;
    double latitude = 0.0;
    double longitude = 0.0;
    // The globe's diameter (the map's height) in percent of the screen's smaller side.
    double magnification = 0.0;

    // Day and night from the sun, and how bright each is, in percent.
    bool shading = false;
    double dayShadePercentage = 0.0;
    double nightShadePercentage = 0.0;
    bool earthShadow = false;  // the globe's drop shadow, where windows can be colour-keyed

    bool seaZoneLines = false;
    bool landZoneLines = false;
    bool dateLine = false;
    bool greenwichMeridian = false;
    bool equator = false;
    bool markers = false;
    bool labels = false;  // needs markers

    // The colours the final table gives the picture, unless the defaults are asked for.
    bool defaultColours = true;
    ColourRef textColour = 0;
    ColourRef waterColour = 0;
    ColourRef landColour = 0;
    ColourRef dateLineColour = 0;
    ColourRef zoneWaterColour = 0;
    ColourRef zoneLandColour = 0;
    ColourRef equatorColour = 0;

    // The label font (all zero: the stock one).
    FontSpec labelFont;
};

// One location the frame marks: which it is (for the hover lookup and the labels' order), where,
// and the text of its label.
struct ShownPlace {
    int locationIndex = 0;
    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive
    std::string label;
};

}  // namespace zs
