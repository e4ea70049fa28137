#pragma once

namespace content {

struct DemoSceneOptions {
    // A grid of extra spinning cubes and capsules behind the showcase, for measuring the
    // renderer. Half are capsules tessellated so the crowd holds about crowdTriangles.
    int crowdRenderers = 0;
    int crowdTriangles = 0;
};

// The renderer's showcase: a lit toon cube and capsule (with vertex colours), a faded cube, a
// line, a trail, particle recipes in turn, fog over distant blocks, and an interface with a
// button that changes a text and an animated panel. Builds into the current scene.
void BuildDemoScene();
void BuildDemoScene(const DemoSceneOptions& options);

}  // namespace content
