-- The map's hotspots: map/hotspots.xml names them by id. Activities and locations refer to the schedules.
CREATE TABLE hotspots (
    id INTEGER PRIMARY KEY, title TEXT, content TEXT, content_type TEXT, content_id INTEGER,
    content_header_image TEXT);

INSERT INTO hotspots VALUES
    (1, '[[Zwemkoepel|Dôme aquatique|Badekuppel|Pool dome]]',
        '[[Een tropisch zwembad onder glas, met een golfslagbad, een wildwaterbaan en een peuterbad. Badmeesters zijn er altijd bij.|Une piscine tropicale sous verre, avec piscine à vagues, rivière sauvage et pataugeoire. Les maîtres-nageurs veillent toujours.|Ein tropisches Bad unter Glas mit Wellenbecken, Wildwasserbahn und Planschbecken. Bademeister sind immer da.|A tropical pool under glass, with a wave pool, a wild-water run and a paddling pool. Lifeguards are always on duty.]]',
        'location', 2, 'pool_1.jpg,pool_2.jpg'),
    (2, '[[Sporthal|Salle de sport|Sporthalle|Sports hall]]',
        '[[Badminton, zaalvoetbal en tennis op de buitenbaan. Rackets en ballen leent u bij de balie. Doe ook mee aan het voetbaltoernooi!|Badminton, futsal et tennis sur le court extérieur. Raquettes et ballons à emprunter à l''accueil. Participez au tournoi de football !|Badminton, Hallenfußball und Tennis auf dem Außenplatz. Schläger und Bälle leihen Sie an der Theke. Spielen Sie mit beim Fußballturnier!|Badminton, indoor football and tennis on the outdoor court. Borrow rackets and balls at the desk, and join the football tournament!]]',
        'activity', 1, 'sports_hall_1.jpg,sports_hall_2.jpg'),
    (3, '[[Kinderboerderij|Mini-ferme|Streichelzoo|Petting farm]]',
        '[[Geiten, schapen, kippen en twee ezels. Help mee met voeren en borstelen.|Chèvres, moutons, poules et deux ânes. Venez aider à les nourrir et à les brosser.|Ziegen, Schafe, Hühner und zwei Esel. Helfen Sie beim Füttern und Bürsten.|Goats, sheep, hens and two donkeys. Come and help feed and brush them.]]',
        NULL, -1, 'farm.jpg'),
    (4, '[[Jachthaven|Port de plaisance|Bootshafen|Marina]]',
        '[[Peddel met een gids over het meer, of huur een zeilboot of waterfiets. Zwemvesten liggen klaar.|Pagayez sur le lac avec un guide, ou louez un voilier ou un pédalo. Les gilets sont prêts.|Paddeln Sie mit einem Guide über den See, oder mieten Sie ein Segel- oder Tretboot. Schwimmwesten liegen bereit.|Paddle across the lake with a guide, or hire a sailing boat or a pedalo. Life jackets are ready for you.]]',
        'activity', 13, 'marina.jpg'),
    (5, '[[Speeltuin|Aire de jeux|Spielplatz|Playground]]',
        '[[Glijbaan, schommels en een klimtoren, midden in het bos en altijd open.|Toboggan, balançoires et tour d''escalade, au cœur du bois et toujours ouverts.|Rutsche, Schaukeln und Kletterturm, mitten im Wald und immer offen.|A slide, swings and a climbing tower in the middle of the woods, always open.]]',
        NULL, -1, 'playground.jpg'),
    (6, '[[Bossauna|Spa de la forêt|Waldsauna|Forest spa]]',
        '[[Sauna, stoombad en een warm buitenbad tussen de dennen. Vanaf 16 jaar.|Sauna, hammam et bain chaud en plein air parmi les pins. Dès 16 ans.|Sauna, Dampfbad und ein warmes Außenbecken zwischen den Kiefern. Ab 16 Jahren.|Sauna, steam room and a warm outdoor pool among the pines. From 16 years.]]',
        NULL, -1, 'spa.jpg'),
    (7, '[[Receptie|Réception|Rezeption|Reception]]',
        '[[Voor sleutels, vragen en tips. Buiten de openingstijden belt u het nummer op de deur.|Pour les clés, les questions et les conseils. En dehors des heures, appelez le numéro sur la porte.|Für Schlüssel, Fragen und Tipps. Außerhalb der Öffnungszeiten rufen Sie die Nummer an der Tür an.|For keys, questions and tips. Outside opening hours, call the number on the door.]]',
        'location', 1, 'reception.jpg'),
    (8, '[[Fietsverhuur|Location de vélos|Fahrradverleih|Bike hire]]',
        '[[Stadsfietsen, kinderfietsen en bakfietsen, per dag of per week.|Vélos de ville, vélos enfants et vélos cargo, à la journée ou à la semaine.|Stadträder, Kinderräder und Lastenräder, pro Tag oder pro Woche.|City bikes, children''s bikes and cargo bikes, by the day or the week.]]',
        'location', 5, 'bike_hire.jpg'),
    (9, '[[Strand|Plage|Strand|Beach]]',
        '[[Een zandstrand aan het meer met een ondiep stuk voor de kleintjes.|Une plage de sable au bord du lac, avec un coin peu profond pour les petits.|Ein Sandstrand am See mit einem flachen Stück für die Kleinen.|A sandy beach by the lake, with a shallow part for the little ones.]]',
        'other', -1, 'beach.jpg');

-- The week's text of each park column, for every week of the year.
CREATE TABLE promotions (id INTEGER PRIMARY KEY, type TEXT, description TEXT, week INTEGER);

WITH RECURSIVE weeks(week) AS (SELECT 1 UNION ALL SELECT week + 1 FROM weeks WHERE week < 53),
texts(type, variant, description) AS (VALUES
    ('FOOD', 0, '[[Deze week: pizza van de houtoven bij Forno Pigna, tweede pizza voor de halve prijs.|Cette semaine : pizza au feu de bois chez Forno Pigna, la deuxième à moitié prix.|Diese Woche: Pizza aus dem Holzofen bei Forno Pigna, die zweite zum halben Preis.|This week: wood-fired pizza at Forno Pigna, the second one at half price.]]'),
    ('FOOD', 1, '[[Deze week: verse vis van de grill bij Reed and Rudder, elke avond vanaf 17.30 uur.|Cette semaine : poisson frais grillé au Reed and Rudder, chaque soir dès 17 h 30.|Diese Woche: frischer Fisch vom Grill im Reed and Rudder, jeden Abend ab 17.30 Uhr.|This week: fresh fish from the grill at Reed and Rudder, every evening from 17.30.]]'),
    ('FOOD', 2, '[[Deze week: pannenkoekenfeest bij The Flipping Fox, kinderen eten gratis mee op woensdag.|Cette semaine : fête des crêpes au Flipping Fox, repas offert aux enfants le mercredi.|Diese Woche: Pfannkuchenfest im Flipping Fox, mittwochs essen Kinder gratis.|This week: pancake party at The Flipping Fox, children eat free on Wednesday.]]'),
    ('SHOPS', 0, '[[In de supermarkt: elke ochtend om 8 uur vers brood en croissants uit eigen oven.|Au supermarché : pain frais et croissants maison chaque matin dès 8 h.|Im Supermarkt: jeden Morgen ab 8 Uhr frisches Brot und Croissants aus eigenem Ofen.|At the supermarket: fresh bread and croissants from our own oven every morning at 8.]]'),
    ('SHOPS', 1, '[[In de cadeauwinkel: 10% korting op alle knuffels en speelgoed.|À la boutique : 10 % de réduction sur les peluches et les jouets.|Im Geschenkeladen: 10 % Rabatt auf alle Kuscheltiere und Spielsachen.|At the gift shop: 10% off all cuddly toys and games.]]'),
    ('SHOPS', 2, '[[In de supermarkt: barbecuepakketten voor twee of vier personen, bestel een dag vooruit.|Au supermarché : colis barbecue pour deux ou quatre, à commander la veille.|Im Supermarkt: Grillpakete für zwei oder vier Personen, einen Tag vorher bestellen.|At the supermarket: barbecue packs for two or four, order a day ahead.]]'),
    ('ENTERTAINMENT', 0, '[[Vrijdagavond: kampvuur met muziek en verhalen bij het meer.|Vendredi soir : feu de camp en musique et contes au bord du lac.|Freitagabend: Lagerfeuer mit Musik und Geschichten am See.|Friday evening: campfire with music and stories by the lake.]]'),
    ('ENTERTAINMENT', 1, '[[Zaterdagavond: quiz voor het hele gezin in het restaurant.|Samedi soir : quiz pour toute la famille au restaurant.|Samstagabend: Quiz für die ganze Familie im Restaurant.|Saturday evening: a quiz for the whole family in the restaurant.]]'),
    ('ENTERTAINMENT', 2, '[[Woensdagavond: openluchtbioscoop op het strand, neem een deken mee.|Mercredi soir : cinéma en plein air sur la plage, apportez une couverture.|Mittwochabend: Freiluftkino am Strand, bringen Sie eine Decke mit.|Wednesday evening: open-air cinema on the beach, bring a blanket.]]'),
    ('ZWEM & RELAX', 0, '[[Zwemkoepel: elke ochtend om 9 uur aquagym op muziek.|Dôme aquatique : aquagym en musique chaque matin à 9 h.|Badekuppel: jeden Morgen um 9 Uhr Aquagymnastik mit Musik.|Pool dome: aqua aerobics to music every morning at 9.]]'),
    ('ZWEM & RELAX', 1, '[[Bossauna: op dinsdag en donderdag een opgietritueel met dennengeur.|Spa de la forêt : mardi et jeudi, rituel de vapeur aux senteurs de pin.|Waldsauna: dienstags und donnerstags ein Aufguss mit Kiefernduft.|Forest spa: a pine-scented steam ritual on Tuesday and Thursday.]]'),
    ('ZWEM & RELAX', 2, '[[Zwemkoepel: op zaterdag discozwemmen met lichtjes, van 19 tot 21 uur.|Dôme aquatique : le samedi, baignade disco avec lumières, de 19 h à 21 h.|Badekuppel: samstags Discoschwimmen mit Lichtern, von 19 bis 21 Uhr.|Pool dome: disco swimming with lights on Saturday, from 19.00 to 21.00.]]'),
    ('KIDS & FUN', 0, '[[Kinderclub: speurtocht door het bos met een schat aan het eind.|Club enfants : chasse au trésor dans les bois.|Kinderclub: Schnitzeljagd durch den Wald mit einem Schatz am Ende.|Kids club: a treasure hunt through the woods.]]'),
    ('KIDS & FUN', 1, '[[Kinderboerderij: elke ochtend om 10 uur de dieren helpen voeren.|Mini-ferme : venez nourrir les animaux chaque matin à 10 h.|Streichelzoo: jeden Morgen um 10 Uhr beim Füttern der Tiere helfen.|Petting farm: help feed the animals every morning at 10.]]'),
    ('KIDS & FUN', 2, '[[Kinderclub: knutselmiddag, we maken vogelhuisjes van hout.|Club enfants : après-midi bricolage, on fabrique des nichoirs en bois.|Kinderclub: Bastelnachmittag, wir bauen Vogelhäuschen aus Holz.|Kids club: crafts afternoon, we build wooden birdhouses.]]'),
    ('SPORT & ACTIE', 0, '[[Sporthal: badmintontoernooi op zaterdag, inschrijven bij de receptie.|Salle de sport : tournoi de badminton samedi, inscription à la réception.|Sporthalle: Badmintonturnier am Samstag, Anmeldung an der Rezeption.|Sports hall: badminton tournament on Saturday, sign up at reception.]]'),
    ('SPORT & ACTIE', 1, '[[Jachthaven: zeilles voor beginners, elke middag om 14 uur.|Port de plaisance : cours de voile pour débutants, chaque après-midi à 14 h.|Jachthafen: Segelkurs für Anfänger, jeden Nachmittag um 14 Uhr.|Marina: sailing lessons for beginners, every afternoon at 2 pm.]]'),
    ('SPORT & ACTIE', 2, '[[Fietsverhuur: begeleide fietstocht van 20 km langs de heide, op donderdag.|Location de vélos : balade guidée de 20 km sur la lande, le jeudi.|Fahrradverleih: geführte Radtour über 20 km durch die Heide, donnerstags.|Bike hire: a guided 20 km ride across the heath, on Thursday.]]'))
INSERT INTO promotions (type, description, week)
SELECT type, description, week FROM weeks JOIN texts ON variant = week % 3 ORDER BY week, type;
