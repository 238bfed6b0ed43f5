#pragma once

#include <QObject>

/// What the park's own row in its database says.
struct ParkDetails {
    QString phoneNumber;
    QString foodSupplier = "NONE";
    QString twitter = "QM";
    QString facebook = "QuillmereNL";
    bool restaurants = true;
    bool delivery = true;
    bool supermarkt = true;
    bool events = true;
};

/// The open park. Its details arrive after the load has completed; until then it has the defaults.
class ParkData : public QObject {
    Q_OBJECT
public:
    static constexpr auto FOOD_SUPPLIER_MERANDO = "MERANDO";
    static constexpr auto FOOD_SUPPLIER_OTHER = "OTHER";

    ParkData(int id, QString name) : _id(id), _name(std::move(name)) {}

    void applyParkDetails(const ParkDetails &details);

    int getParkId() const { return _id; }
    QString getParkName() const { return _name; }
    QString getPhoneNumber() const { return _details.phoneNumber; }
    QString getFacebook() const { return _details.facebook; }
    QString getTwitter() const { return _details.twitter; }

    bool hasFoodContent() const;
    bool hasRestaurantsButton() const { return _details.restaurants; }
    bool hasDeliveryButton() const { return _details.delivery; }
    bool hasSupermarktButton() const { return _details.supermarkt; }
    bool hasEventsButton() const { return _details.events; }
    bool hasServiceLine() const;
    /// Whether the park takes activity reservations by e-mail, as the build says.
    bool hasEmailReservation() const;

signals:
    void foodButtonsChanged();
    /// The change notice of `hasFoodContent`.
    void foodSupplierChanged();

private:
    int _id;
    QString _name;
    ParkDetails _details;
};
