#pragma once

#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

// One association picture (SVG or PNG) drawn at its own size; a picture that is missing
// leaves the place blank.
class ImmagineAssociazione : public QWidget
{
    Q_OBJECT
public:
    explicit ImmagineAssociazione(QWidget *parent = nullptr);

    void carica(const QString &sorgente);
    QString sorgente() const { return m_sorgente; }
    bool caricata() const { return m_svg.isValid() || !m_immagine.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_sorgente;
    QSvgRenderer m_svg;
    QImage m_immagine;
};
