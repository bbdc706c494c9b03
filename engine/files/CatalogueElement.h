#pragma once

// The catalogue element (ID, time stamp, name, writeable flag) and its list,
// on which the solar catalogue's vendors and modules and the texture
// library's textures stand.
//
// A list either owns its elements or only refers to elements that another
// list owns (a vendor's module lists, lists filled by Add(list), the undo
// list): every element has exactly one owning list, so freeing all lists
// frees each element once.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class vmElementClass
{
public:
    vmElementClass() = default;
    // A stamp of -1 becomes the time now.
    vmElementClass(int iID, int iStamp, const QString &sName, bool bWriteable);
    vmElementClass(const vmElementClass &elem) = default;
    vmElementClass &operator=(const vmElementClass &elem) = default;
    virtual ~vmElementClass() = default;

    void Assign(const vmElementClass &elem) { *this = elem; }
    // The stamp as local date and time; empty for none.
    QString StampText() const;

    int iID = -1;
    int iStamp = -1;
    QString sName;
    bool bWriteable = true;
};

class vmElementListClass
{
public:
    enum class Ownership { Owning, Sharing };

    explicit vmElementListClass(Ownership ownership = Ownership::Owning);
    vmElementListClass(const vmElementListClass &) = delete;
    vmElementListClass &operator=(const vmElementListClass &) = delete;
    virtual ~vmElementListClass() = default;

    bool owns() const { return m_ownership == Ownership::Owning; }

    // Appends and answers the element's ID. An owning list takes the element
    // over; a sharing list refuses one handed over (and frees it), -1.
    int Add(std::unique_ptr<vmElementClass> elem);
    // Appends an element owned elsewhere; only a sharing list takes it, -1
    // on an owning list.
    int Add(vmElementClass *elem);
    // Appends every element of another list, shared; only a sharing list
    // takes them. False on an owning list.
    bool Add(const vmElementListClass &elemL);

    // Removes the first element with the ID (freeing it when bWith and the
    // list owns it); nothing when none has it.
    void Delete(int iID, bool bWith);
    void DeleteByIndex(int iIndex, bool bWith);
    void Clear(bool bFree);
    // Takes the element at the index out of an owning list.
    std::unique_ptr<vmElementClass> TakeAt(int iIndex);

    bool contains(int iID) const;
    vmElementClass *Element(int iID) const;
    int IndexOf(int iID) const;
    int Count() const { return int(m_elements.size()); }
    vmElementClass *At(int iIndex) const;
    // Appends the address of each element's ID.
    void AssignID(std::vector<int *> &pLV) const;

private:
    // Frees the element only when the list owns it.
    struct MaybeFree
    {
        bool owns = true;
        void operator()(vmElementClass *element) const
        {
            if (owns)
                delete element;
        }
    };
    using Slot = std::unique_ptr<vmElementClass, MaybeFree>;
    std::vector<Slot> m_elements;
    Ownership m_ownership;

    void removeAt(std::size_t index, bool bWith);
};

// Seconds since 1970-01-01 00:00:00 in local time, as the catalogue stamps
// them.
std::int64_t CatalogueUnixTime();
// The stamp as local date and time text; empty for a negative stamp.
QString DateTimeByUnixStamp(int iStamp);
