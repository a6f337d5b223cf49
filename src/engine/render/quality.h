#pragma once
// How much the renderer spends on a picture. Levels run from 0 (cheapest) to 3.

namespace ostov {

struct QualitySettings {
  int level = 1;
  bool shadows = true;
  int shadowMapSize = 1024;   // texels per side
  float shadowDistance = 70;  // metres of shadow in front of the camera, at magnification 1
  bool richLighting = false;  // smoother shadows and highlights; off is the simple path
  int samples = 1;            // multisampling of offscreen targets, 1..4
  // Views that fill the picture (the eye's, a sight's) have their stair-stepped edges smoothed
  // after drawing, where their picture is not multisampled already.
  bool smoothEdges = true;
  float detailScale = 1;            // multiplies the detail distance: above 1 switches to coarser detail sooner
  float referenceFieldOfView = 60;  // vertical degrees at which magnification counts as 1

  static QualitySettings ForLevel(int level);
};

}  // namespace ostov
