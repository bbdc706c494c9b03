#pragma once

// The engine objects that the element chain consults while it draws,
// selects and transforms, each answered with the value of a fresh engine
// when the object does not exist (in a test, or before engine start).

class twBase;
class twvxDynamicSettingsClass;
class twZoomObject;
class twStructure;

namespace elementservices {

// The per-project dynamic settings; null without a project.
const twvxDynamicSettingsClass *dynamicSettings();
bool EdgeSelection();
bool UpdateDrawObjectEnabled();
// The controller's main window has completed its initialisation.
bool MainWindowInitialized();
// The action class's corner-point selection and its callbacks.
bool HasCornerPointSelection(const twBase *element);
void PointSelected(twBase *element);
void EdgeSelected(twBase *element, int edge);
// The front end keeps element bitmaps for redraws.
bool doCacheBitmas();
int ColorationResolutionFactor();
// The project's zoom object; null without one.
twZoomObject *zoom();
// The current workspace; null without one.
twStructure *currentWorkspace();
// The version of the project file being loaded as a number (the current
// version without a load/save class or version text); every element asks
// while it loads, so the text is read once per version.
int loadedFileVersion();

} // namespace elementservices
