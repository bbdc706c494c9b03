#pragma once

// The render control of the project: which render mode the view is in and
// rendering the view again in it. The textured rendering itself joins it
// later; so far the view is redrawn.

class twBase;

class RenderControlClass
{
public:
    virtual ~RenderControlClass() = default;

    // Renders the view again (for one element, or the whole view for null).
    virtual void RenderMode_View(twBase *element, bool flag);
    virtual bool isTexturRenderMode() const { return m_renderMode != 0; }
    int GetRenderMode() const { return m_renderMode; }
    virtual void SetRenderMode(int mode) { m_renderMode = mode; }

private:
    int m_renderMode = 0;
};
