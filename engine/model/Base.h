#pragma once

// The root of every drawing element: identity (GUID, numeric ID, owner), the
// state record, the base data of its XML element and the table of virtual
// operations that the element kinds override, in this order.

#include "common/enginehelpers/MouseState.h"
#include "common/records/Records.h"
#include "engine/model/HistoryPaket.h"
#include "engine/model/TemporaryInformationClass.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class GroupMigrator;
class IDMigrator;
class QObject;
class vxZeichenObjekt_InteractionClass;

// Targets of the CAD and drawing exports.
enum class MExportType : std::uint8_t {
    etDXF,
    etVML,
    etACAD,
    etBrexal,
    etArcon,
    et3dLines,
    etNone,
    etFLX,
    etGlaser,
    et3dTextures,
    etKvoScanModul,
};

// A typed value that reaches a selected element from the value entry: the
// text typed, a chain of values of an edge or an angle of a point. None is
// empty.
enum class MMesswertTyp : std::uint8_t { mmtNone, mmtWertestring, mmtWertekette, mmtWinkel };
struct MMesswert
{
    MMesswertTyp Typ = MMesswertTyp::mmtNone;
    QString Wertestring;
    CommonStructs::MWertekette Wertekette;
    CommonStructs::MWinkel Winkel;
};

// The exact class of an element kind, one tag per class, for the places
// where a kind must not pass for its parent.
enum class MElementKindTag : std::uint8_t {
    ekOther,
    ekBrandObject,
    ekLineDimensioning,
    ekText,
    ekRectangleObject,
    ekCircleObject,
    ekQuadrangleObject,
    ekHalfArcObject,
    ekArcObject,
    ekSplineObject,
    ekHelpLineObject,
    ekArcRectangleObject,
    ekConstructionLineObject,
    ekPolygoneObject,
    ekParallelShapeObject,
};

class twBase : public temporaryInformationClass
{
    Q_DECLARE_TR_FUNCTIONS(twBase)

public:
    using MPunkt = ::MPunkt;
    using PointArray = CommonStructs::MPunktArray;

    explicit twBase(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    ~twBase() override;
    twBase(const twBase &) = delete;
    twBase &operator=(const twBase &) = delete;

    // ---- slots 1 to 4 ------------------------------------------------------
    // Copies everything but the selection (the copy's status is MSTnone);
    // nothing unless Src is a twBase.
    void Assign(const temporaryInformationClass *Src) override;
    // Reads the base data from the current element; returns LoadResult.
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    // Writes "guid", then "referencedGUID", "xcmid" and "xdata" when set,
    // then the temporary information.
    void Save(vxstXMLarchive::MXmlArchive &xml) override;

    // ---- state and appearance ---------------------------------------------
    virtual void SetState(const CommonStructs::MStatusInfo &NewState);
    virtual void setzeStatus(const CommonStructs::MStatusInfo &NewState) = 0;
    virtual void SetAppearanceChanged(bool Value);
    virtual QUuid GetreferencedElemGUID() const;
    virtual void SetreferencedElemGUID(const QUuid &Value);

    // ---- transformations: the base records the step, kinds move points ----
    // Each records a history package while ReportToHistory is set and the
    // project's history store is initialised. A scale factor of 0 has no
    // inverse and is recorded not at all.
    virtual void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key);
    virtual void Rotate(const MPunkt &Base, double Angle, bool All);
    virtual void Scale(const MPunkt &Base, double Factor, bool All);
    virtual void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All);
    virtual void flipx(double maxx, bool All);
    virtual void flipy(double maxy, bool All);
    // The answer to a press and to a snapping pass at the state's x and y
    // (world coordinates): true when the element changed its display and
    // all elements must be redrawn.
    virtual bool clicked(const MMouseState &state)
    {
        Q_UNUSED(state);
        return false;
    }
    virtual bool catched(const MMouseState &state)
    {
        Q_UNUSED(state);
        return false;
    }

    // ---- kind, geometry and measures ----------------------------------------
    virtual CommonStructs::MRaumElemente getRaumelementeTyp() const;
    // Each kind answers its own tag; subclasses do not inherit it.
    virtual MElementKindTag KindTag() const { return MElementKindTag::ekOther; }
    virtual void UpdateLast(const PointArray &Punkte);
    virtual void UpdateDrawObject(bool forceUpdate);
    // The export entities of the element; nothing here.
    virtual void ExportData(QObject *Items, bool Stretched, MExportType Typ);
    virtual void ExportAbstract(QObject *abstractInfo, MExportType Typ);
    virtual double GetBaseArea();
    virtual double GetBaseAreaNetto();
    virtual double GetClearArea();
    virtual double GetVolume();
    virtual double GetClearVolume();
    virtual double GetBaseCircumference();
    virtual double GetHeight();
    virtual double GetLength();
    virtual void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint);
    virtual void ShowInfo();
    virtual void Utilize();
    // Elements that have a point at Punkt join Liste; nothing here.
    virtual void AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste);
    virtual void CollectSharedPoints(const MPunkt &Punkt, QList<twBase *> &Liste);
    // A typed value for the element and the value it shows; nothing here,
    // and an empty value.
    virtual void SetValue(const MMesswert &Wert);
    virtual MMesswert GetValue() const;
    virtual void SelectNextItem();
    virtual bool isInside(const MPunkt &p);
    virtual bool onEdge(const MPunkt &p);

    // ---- history --------------------------------------------------------------
    // Replays a package (its inverse when Invers) without recording it.
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);
    // Drops the parameters of the base's operations and answers true; false
    // for other operations, which the kind that made them frees.
    static bool FreePackage(MHistoryPaket &package);
    // A new package of this element: counters 0, the project's step number.
    virtual std::unique_ptr<MHistoryPaket> CreateHistoryPackage();
    // The operation's text, " - " and the package's object name.
    static QString HistoryPackageDescription(const MHistoryPaket &package, bool Invers);
    // The package last recorded by this element (owned by the history store).
    MHistoryPaket *lastHistoryPakt() const { return m_lastHistoryPakt; }

    // ---- look-ups ------------------------------------------------------------
    virtual twBase *GetItemByID(int TheID);
    virtual twBase *GetItemByGUID(const QUuid &TheGUID);
    // The element's XML representation before and after an edit of its
    // properties.
    virtual QString preEdit();
    virtual QString pastEdit();
    virtual void startEditProperties();
    virtual void stopEditProperties();
    virtual std::unique_ptr<twBase> Duplicate() const;
    virtual bool deleteable() const;
    virtual bool allPointsequalState() const;
    virtual void ElementInfoList(QStringList &sl);
    virtual bool IsAreaElement() const;
    virtual bool Closed() const;
    // Length and width from the constraints, height 0, circumference the
    // base circumference; true.
    virtual bool GetLengths(double &length, double &width, double &height, double &circumference);
    virtual int GetPieces();
    virtual int GetItemIdxByGUID(const QUuid &TheGUID);

    // ---- migration of old files ------------------------------------------
    virtual void registerAtIDMigrator(IDMigrator &migrator);
    // Registers the obsolete group ID with this element.
    virtual void registerAtGroupMigrator(GroupMigrator &migrator);
    // Without a referenced GUID, the GUID registered for referencedElemID.
    virtual void ResolveOldIds(const IDMigrator &migrator);

    // ---- non-virtual -----------------------------------------------------
    // Hands a package to the current undo history and then to the project's
    // history store, which owns it.
    void doStep(std::unique_ptr<MHistoryPaket> package);
    void twBAseDoOperation(const MHistoryPaket &package, bool Invers);
    void setOwner(twBase *owner) { LOwner = owner; }
    twBase *Owner() const { return LOwner; }
    void setID(int id) { LID = id; }
    int ID() const { return LID; }
    void setReportToHistory(bool value) { LReportToHistory = value; }
    bool ReportToHistory() const { return LReportToHistory; }
    const QUuid &GUID() const { return LGUID; }
    void SetGUID(const QUuid &guid) { LGUID = guid; }
    const QString &Description() const { return LDescription; }
    const CommonStructs::MStatusInfo &State() const { return LState; }
    bool AppearanceChanged() const { return LAppearanceChanged; }
    int ObsoleteGroupID() const { return LObsoleteGroupID; }
    int referencedElemID() const { return LreferencedElemID; }
    vxZeichenObjekt_InteractionClass *DrawObject() const { return LDrawObject; }
    void setDrawObject(vxZeichenObjekt_InteractionClass *drawObject) { LDrawObject = drawObject; }
    // Attribute "referencedID"; -1 when missing.
    void loadBasicObject_referencedElemID(vxstXMLarchive::MXmlArchive &xml);
    // The clipboard text of this element alone.
    QString getXMLRepresentation();
    // Frees an old mirror copy, keeps Duplicate() as the new one and marks
    // both with the flag "im".
    void CreateMirror();
    twBase *mirrorCopy() const { return MirrorCopy.get(); }
    // Group empty, type the description, nine values with type codes 0..8:
    // base area, base area, volume, volume, length, width, height,
    // circumference, pieces.
    bool Report(
        QString &ElementGroup, QString &ElementType, std::vector<double> &Values, std::vector<int> &Types);

    QString XCMID;
    QString XData;
    std::optional<QStringList> ExtraInfo;
    bool LoadResult = false;
    bool Temporary = false;
    bool constructed = false;
    bool gobalUndoRedoAllowed = true;
    QDateTime Timestamp; // of the last appearance change, in UTC

protected:
    CommonStructs::MStatusInfo LState;
    twBase *LOwner = nullptr; // the container, not owned
    bool LReportToHistory = true;
    int LObsoleteGroupID = -1;
    int LreferencedElemID = -1;
    int LID = -1;
    QUuid LGUID;
    QUuid LreferencedElemGUID;
    vxZeichenObjekt_InteractionClass *LDrawObject = nullptr; // not owned
    QString LDescription;
    bool LAppearanceChanged = false;
    std::unique_ptr<twBase> MirrorCopy;

private:
    // A package to fill when recording is on, else null.
    std::unique_ptr<MHistoryPaket> startRecording(CommonStructs::vxAktion operation);

    MHistoryPaket *m_lastHistoryPakt = nullptr; // not owned
};
