#pragma once

// The undo level of the project object: the history packages of changes
// that belong to no single element (adding, deleting, editing one element
// or a list, changing geometry, cutting walls, rectifying a picture), their
// application when undone or redone, and the current room's undo object.
// Such a package has the null ObjectGUID. Each package goes to the current
// room's undo object and to the project's history store, which owns it.
//
// Parameters by operation (the inverse list is laid out like the forward
// form of its own operation):
//   actAdd               XML, name
//   actDelete            GUID, name
//   actAdd/DeleteElementList  triples GUID, XML, group GUID (null: none):
//                        first each distinct group, then each element
//   actEditElement, actChangeGeometry, saveChanged's operation   XML, GUID
//   actEditElementList   pairs GUID, XML
//   actCutWall           GUID 1, GUID 2, click point, variant
//   actUnCutWall         XML 1, XML 2, GUID 1, GUID 2
//   actCalcCurvature, actUnCalcCurvature   picture file

#include "engine/view/ProjectManagementRooms.h"

#include <memory>

class RenderControlClass;

class twProjectManagementUndoRedoClass : public twProjectManagementRoomControlClass
{
    Q_DECLARE_TR_FUNCTIONS(twProjectManagementUndoRedoClass)

public:
    twProjectManagementUndoRedoClass();
    ~twProjectManagementUndoRedoClass() override;

    // ---- saving: each answers the package (owned by the history store) or
    // null when nothing was saved ---------------------------------------------
    MHistoryPaket *saveAddDeleteObjectforUndo(
        twAttributObjekt *LastElement, CommonStructs::vxAktion firstAction, int NrOfNrInv, int NrOfNr);
    MHistoryPaket *saveAddListForUndo(const QList<twAttributObjekt *> &theElementList);
    MHistoryPaket *saveDeleteListForUndo(const QList<twAttributObjekt *> &theElementList);
    MHistoryPaket *saveEditObjectforUndo(twAttributObjekt *theLastelement, const QString &PreString,
        const QString &PastString, const QString &Description);
    MHistoryPaket *saveEditObjectforUndo(const QList<twAttributObjekt *> &LastElementList,
        const QStringList &PreString, const QStringList &PastString, const QString &Description);
    MHistoryPaket *saveChangeGeometry(
        twAttributObjekt *theElement, const QString &PreString, const QString &PastString);
    MHistoryPaket *saveChanged(twAttributObjekt *theElement, const QString &PreString,
        const QString &PastString, CommonStructs::vxAktion op);
    MHistoryPaket *saveCurvatureforUndo(
        const QString &origFilename, const QString &newFilename, int NrOfNrInv, int NrOfNr);
    MHistoryPaket *saveWallCutforUndo(twAttributObjekt *w1, twAttributObjekt *w2, const QString &w1s,
        const QString &w2s, const MPunkt &Point, CommonStructs::vxAktion firstAction, int NrOfNrInv,
        int NrOfNr, int Variante);

    // ---- undo and redo on the current room's undo object -------------------
    bool Undo();
    // The stretch parameters survive the redo.
    bool Redo();
    void UndoRedoReset();
    void UndoRedoDeleteLast();
    void UndosetLastDescription(int nr, const QString &Desc);
    void UndocombineLastSteps(int nr);
    QStringList getUndoHints() const;
    QStringList getRedoHints() const;
    bool HasUndo() const;
    bool HasRedo() const;
    void fireUndoRedoFrontendUpdate();

    // Applies a project-level package (its inverse when Invers).
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);
    // Drops the parameters of a project-level package.
    static void FreePackage(MHistoryPaket &package);
    // The operation's text, a blank and the object name; edits add the
    // description in brackets.
    virtual QString HistoryPackageDescription(const MHistoryPaket &package, bool Invers) const;

    // The group operations of the levels above; false here.
    virtual bool register2Group(
        const QUuid &GroupGUID, twAttributObjekt *elem, CommonStructs::MRaumElemente MR);
    virtual bool register2Group(
        const QUuid &GroupGUID, const QUuid &elemGUID, CommonStructs::MRaumElemente MR);

    RenderControlClass *RenderControl() const { return m_renderControl.get(); }
    void setRenderControl(std::unique_ptr<RenderControlClass> renderControl);

private:
    // Whether a package may be saved now.
    bool saveAllowed() const;
    std::unique_ptr<MHistoryPaket> newPackage() const;
    // Hands the package to the undo object and to the history store.
    MHistoryPaket *commit(std::unique_ptr<MHistoryPaket> package);
    MHistoryPaket *saveList(const QList<twAttributObjekt *> &theElementList, bool add);
    // A new element from its XML in the current room, with the GUID.
    twAttributObjekt *paste(const QString &xml, const QUuid &GUID);
    void deleteByGUID(const QUuid &GUID);
    void render(twAttributObjekt *element);
    void notify(twAttributObjekt *element);
    void addElementList(const std::vector<MHistoryParameter> &p, const std::vector<MHistoryParameter> &other);
    void deleteElementList(const std::vector<MHistoryParameter> &p);
    // Shows the picture file of a lens correction step in the current view.
    void showCurvaturePicture(const QString &file);

    std::unique_ptr<RenderControlClass> m_renderControl;
};
