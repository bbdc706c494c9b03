#include "common/files/AtomicFile.h"

MAtomicFile::MAtomicFile(const QString &fileName) : m_file(fileName) { }

bool MAtomicFile::open()
{
    m_failed = false;
    m_error.clear();
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_error = m_file.errorString();
    m_failed = true;
    return false;
}

bool MAtomicFile::write(QByteArrayView bytes)
{
    if (m_failed || !m_file.isOpen())
        return false;
    if (m_file.write(bytes.data(), bytes.size()) == bytes.size() && m_file.error() == QFileDevice::NoError)
        return true;
    fail();
    return false;
}

bool MAtomicFile::commit()
{
    if (m_failed || !m_file.isOpen())
        return false;
    // Small writes sit in the device's buffer: their fault shows only when
    // the buffer goes to the disk, and the rename must not follow it.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError) {
        fail();
        return false;
    }
    if (m_file.commit())
        return true;
    m_error = m_file.errorString();
    m_failed = true;
    return false;
}

void MAtomicFile::cancel()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    m_file.commit();
}

QString MAtomicFile::errorString() const
{
    return m_error.isEmpty() ? m_file.errorString() : m_error;
}

void MAtomicFile::fail()
{
    m_failed = true;
    if (m_error.isEmpty())
        m_error = m_file.errorString();
    cancel();
}

bool WriteFileAtomically(const QString &fileName, QByteArrayView bytes, QString *error)
{
    MAtomicFile file(fileName);
    const bool saved = file.open() && file.write(bytes) && file.commit();
    if (!saved && error)
        *error = file.errorString();
    return saved;
}
