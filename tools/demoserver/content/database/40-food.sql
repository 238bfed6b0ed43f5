-- Eat and drink: four restaurants, the supermarket (the row named Supermarkt), the delivery service, their
-- popups, tips and promotions. Every content code can be tapped somewhere.
CREATE TABLE restaurants (
    id INTEGER PRIMARY KEY, name TEXT, phonenumber TEXT, email TEXT, content TEXT, reservation_content TEXT,
    buttons TEXT, extra_button TEXT, content_source_id INTEGER, folder1_url TEXT, folder2_url TEXT,
    restaurant_header_images TEXT);

INSERT INTO restaurants VALUES
(1, 'Forno Pigna', '+44 1632 960 210', 'forno@quillmere.example',
 '[[Pizza uit de houtoven, verse pasta en zelfgemaakt ijs, aan het meer.|Pizzas au feu de bois, pâtes fraîches et glaces maison, au bord du lac.|Pizza aus dem Holzofen, frische Pasta und hausgemachtes Eis, direkt am See.|Wood-fired pizza, fresh pasta and home-made ice cream, by the lake.]]',
 NULL, 'OPENINGHOURS,MENU,KIDSONLY,PIZZADELIVERY', 'RESERVATION', 1,
 '{{ORIGIN}}/menus/{{LANGUAGE}}/forno_pigna.pdf', '{{ORIGIN}}/menus/{{LANGUAGE}}/kids.pdf', 'forno_pigna_1.jpg,forno_pigna_2.jpg'),
(2, 'The Flipping Fox', '+44 1632 960 220', 'fox@quillmere.example',
 '[[Pannenkoeken in alle soorten, van appel-kaneel tot spek met kaas. Kinderen kleuren hun eigen placemat.|Des crêpes de toutes sortes, de pomme-cannelle à lard-fromage. Les enfants colorient leur set de table.|Pfannkuchen in allen Sorten, von Apfel-Zimt bis Speck mit Käse. Kinder malen ihr eigenes Tischset aus.|Pancakes of every kind, from apple and cinnamon to bacon and cheese. Children colour in their own placemat.]]',
 NULL, 'OPENINGHOURS,MENU,LAZYBREAKFAST,TREEHOPKIDS', NULL, 2,
 '{{ORIGIN}}/menus/{{LANGUAGE}}/flipping_fox.pdf', '{{ORIGIN}}/menus/{{LANGUAGE}}/kids.pdf', 'flipping_fox_1.jpg,flipping_fox_2.jpg'),
(3, 'Reed & Rudder', '+44 1632 960 230', 'reed@quillmere.example',
 '[[Vis en schaaldieren van de kust, op het terras bij de jachthaven.|Poissons et fruits de mer de la côte, en terrasse près du port.|Fisch und Meeresfrüchte von der Küste, auf der Terrasse am Jachthafen.|Fish and shellfish from the coast, on the terrace by the marina.]]',
 NULL, 'OPENINGHOURS,MENU,TABLECOOKING', 'RESERVATION', 3,
 '{{ORIGIN}}/menus/{{LANGUAGE}}/reed_rudder.pdf', '', 'reed_rudder_1.jpg,reed_rudder_2.jpg'),
(4, 'Ember Oak', '+44 1632 960 240', 'ember@quillmere.example',
 '[[Grillgerechten van het eikenhoutvuur en een ruime kaart voor vegetariërs.|Grillades au feu de chêne et une belle carte végétarienne.|Gegrilltes vom Eichenholzfeuer und eine große vegetarische Karte.|Grilled dishes from the oak fire and a generous vegetarian menu.]]',
 NULL, 'OPENINGHOURS,MENU,KIDSONLY,MEALHOPPER,PROMOTIONS', 'RESERVATION', 4,
 '{{ORIGIN}}/menus/{{LANGUAGE}}/ember_oak.pdf', '{{ORIGIN}}/menus/{{LANGUAGE}}/kids.pdf', 'ember_oak_1.jpg,ember_oak_2.jpg'),
(5, 'Supermarkt', '+44 1632 960 250', 'pantry@quillmere.example',
 '[[Hazel Pantry heeft alles voor uw verblijf: vers brood elke ochtend, groente, fruit en streekproducten.|Hazel Pantry a tout pour votre séjour : pain frais chaque matin, fruits, légumes et produits du terroir.|Hazel Pantry hat alles für Ihren Aufenthalt: jeden Morgen frisches Brot, Obst, Gemüse und Produkte aus der Region.|Hazel Pantry has all you need for your stay: fresh bread every morning, fruit, vegetables and local produce.]]',
 NULL, 'OPENINGHOURS,ASSORTIMENT,FOLDER', 'DELIVERY', 5,
 '{{ORIGIN}}/menus/{{LANGUAGE}}/hazel_pantry.pdf', NULL, 'supermarket_1.jpg,supermarket_2.jpg'),
(6, 'Delivery', '+44 1632 960 260', NULL,
 '[[Wij bezorgen pizza en maaltijden aan uw cottage, elke avond van 17.00 tot 21.00 uur.|Nous livrons pizzas et repas à votre cottage, chaque soir de 17 h à 21 h.|Wir liefern Pizza und Mahlzeiten an Ihr Cottage, jeden Abend von 17 bis 21 Uhr.|We bring pizza and meals to your cottage, every evening from 5 to 9 pm.]]',
 NULL, 'PIZZADELIVERY,MEALHOPPER,MENU', 'RESERVATION', 6,
 '{{ORIGIN}}/menus/{{LANGUAGE}}/delivery.pdf', NULL, 'delivery_1.jpg,delivery_2.jpg');

CREATE TABLE restaurants_content (
    id INTEGER PRIMARY KEY, restaurant_id INTEGER, title TEXT, html_content TEXT, note_content TEXT, type TEXT,
    phonenumber TEXT, content_header_images TEXT);

INSERT INTO restaurants_content VALUES
(1, 1, NULL, '[[Kinderen tot 12 jaar kiezen een <b>kinderpizza</b> en een bolletje ijs.<br>Aan tafel wachten kleurplaten.|Les enfants jusqu''à 12 ans choisissent une <b>pizza enfant</b> et une boule de glace.<br>Des coloriages les attendent à table.|Kinder bis 12 Jahre wählen eine <b>Kinderpizza</b> und eine Kugel Eis.<br>Am Tisch warten Malbilder.|Children up to 12 choose a <b>kids'' pizza</b> and a scoop of ice cream.<br>Colouring pages wait at the table.]]', '[[Elke woensdag eten kinderen gratis.|Le mercredi, le repas des enfants est offert.|Mittwochs essen Kinder gratis.|On Wednesdays children eat for free.]]', 'KIDSONLY', NULL, 'kids_1.jpg,kids_2.jpg'),
(2, 1, '[[Pizza aan huis|Pizza à domicile|Pizza ins Haus|Pizza at your door]]', '[[Bestel voor 20.00 uur en wij brengen de pizza warm naar uw cottage.|Commandez avant 20 h et nous livrons la pizza chaude à votre cottage.|Bestellen Sie vor 20 Uhr, und wir bringen die Pizza heiß zu Ihrem Cottage.|Order before 8 pm and we bring your pizza hot to your cottage.]]', NULL, 'PIZZADELIVERY', '+44 1632 960 211', 'forno_pigna_2.jpg'),
(3, 1, '[[Reserveren|Réserver|Reservieren|Book a table]]', '[[Bel ons om een tafel te reserveren, ook voor grote groepen.|Appelez-nous pour réserver une table, même pour les grands groupes.|Rufen Sie uns an, um einen Tisch zu reservieren, auch für große Gruppen.|Call us to book a table, large groups welcome.]]', NULL, 'RESERVATION', '+44 1632 960 210', NULL),
(4, 2, NULL, '[[Uitslapen mag: het luie ontbijt met pannenkoeken, eieren en vers sap serveren wij tot 11.30 uur.|Faites la grasse matinée : le petit-déjeuner tardif avec crêpes, œufs et jus frais est servi jusqu''à 11 h 30.|Ausschlafen erlaubt: Das Langschläferfrühstück mit Pfannkuchen, Eiern und frischem Saft servieren wir bis 11.30 Uhr.|Sleep in: the lazy breakfast with pancakes, eggs and fresh juice is served until 11.30 am.]]', NULL, 'LAZYBREAKFAST', NULL, 'promo_breakfast.jpg'),
(5, 2, NULL, '[[In de Treehop-hoek klimmen, glijden en knutselen kinderen terwijl u rustig eet.|Dans le coin Treehop, les enfants grimpent, glissent et bricolent pendant votre repas.|In der Treehop-Ecke klettern, rutschen und basteln Kinder, während Sie in Ruhe essen.|In the Treehop corner children climb, slide and make things while you dine in peace.]]', NULL, 'TREEHOPKIDS', NULL, 'kids_2.jpg,kids_1.jpg'),
(6, 3, '[[Tafelkoken|Cuisine à table|Tischgrill|Table cooking]]', '[[Bak vis, gamba''s en groenten zelf op de plaat aan tafel. Vanaf twee personen.|Cuisez vous-même poisson, gambas et légumes sur la plaque à table. À partir de deux personnes.|Braten Sie Fisch, Garnelen und Gemüse selbst auf der Platte am Tisch. Ab zwei Personen.|Cook fish, prawns and vegetables yourself on the plate at your table. For two or more.]]', '[[Reserveer een dag van tevoren.|Réservez la veille.|Bitte einen Tag vorher reservieren.|Please book a day ahead.]]', 'TABLECOOKING', '+44 1632 960 230', 'reed_rudder_2.jpg'),
(7, 3, NULL, '[[Bel ons om een tafel op het terras te reserveren.|Appelez-nous pour réserver une table en terrasse.|Rufen Sie uns an, um einen Tisch auf der Terrasse zu reservieren.|Call us to book a table on the terrace.]]', NULL, 'RESERVATION', '+44 1632 960 230', NULL),
(8, 4, NULL, '[[Met de maaltijdservice haalt u een warme maaltijd voor het hele gezin af aan de achterdeur.|Avec le service repas, vous emportez un plat chaud pour toute la famille.|Mit dem Essensservice holen Sie ein warmes Essen für die ganze Familie ab.|With the meal service you collect a hot meal for the whole family at the back door.]]', NULL, 'MEALHOPPER', '+44 1632 960 241', 'ember_oak_1.jpg'),
(9, 4, '[[Spareribs-avond|Soirée travers de porc|Spareribs-Abend|Spare ribs night]]', '[[Elke donderdag onbeperkt spareribs van de grill.|Chaque jeudi, travers de porc à volonté.|Jeden Donnerstag Spareribs vom Grill, so viel Sie mögen.|Every Thursday all the spare ribs you can eat.]]', NULL, 'PROMOTIONS', NULL, 'ember_oak_2.jpg'),
(10, 4, NULL, '[[Kinderen kiezen van hun eigen kaart: mini-burgers, kipspiesjes en een ijsje toe. Na het eten spelen ze in het bos naast het terras.|Les enfants choisissent leur propre carte : mini-burgers, brochettes de poulet et une glace. Après le repas, ils jouent dans le bois près de la terrasse.|Kinder wählen von ihrer eigenen Karte: Mini-Burger, Hähnchenspieße und ein Eis zum Nachtisch. Nach dem Essen spielen sie im Wald neben der Terrasse.|Children choose from their own menu: mini burgers, chicken skewers and an ice cream to follow. After dinner they play in the woods beside the terrace.]]', '[[Kinderstoelen zijn er genoeg.|Chaises hautes disponibles.|Hochstühle sind vorhanden.|High chairs are available.]]', 'KIDSONLY', NULL, 'kids_1.jpg,kids_2.jpg'),
(11, 5, NULL, '[[Vers brood, groente en fruit, zuivel van de boerderij, wijn en alles voor de barbecue.|Pain frais, fruits et légumes, produits laitiers de la ferme, vin et tout pour le barbecue.|Frisches Brot, Obst und Gemüse, Milchprodukte vom Hof, Wein und alles für den Grill.|Fresh bread, fruit and vegetables, dairy from the farm, wine and all you need for a barbecue.]]', NULL, 'ASSORTIMENT', NULL, 'supermarket_1.jpg,supermarket_2.jpg'),
(12, 5, NULL, '[[Bestel uw boodschappen voor 10.00 uur; wij bezorgen ze in de middag aan uw cottage.|Commandez vos courses avant 10 h ; nous les livrons l''après-midi à votre cottage.|Bestellen Sie Ihre Einkäufe vor 10 Uhr; wir liefern sie am Nachmittag an Ihr Cottage.|Order your groceries before 10 am; we bring them to your cottage in the afternoon.]]', NULL, 'DELIVERY', '+44 1632 960 251', 'delivery_1.jpg'),
(13, 6, NULL, '[[Pizza''s uit de houtoven van Forno Pigna, warm bezorgd.|Les pizzas au feu de bois de Forno Pigna, livrées chaudes.|Holzofenpizza von Forno Pigna, heiß geliefert.|Wood-fired pizza from Forno Pigna, delivered hot.]]', NULL, 'PIZZADELIVERY', '+44 1632 960 260', 'forno_pigna_1.jpg'),
(14, 6, NULL, '[[Elke dag twee warme maaltijden naar keuze, ook vegetarisch.|Chaque jour deux plats chauds au choix, dont un végétarien.|Täglich zwei warme Gerichte zur Wahl, auch vegetarisch.|Two hot meals to choose from every day, one of them vegetarian.]]', NULL, 'MEALHOPPER', '+44 1632 960 260', 'delivery_2.jpg'),
(15, 6, NULL, '[[Bel ons en wij reserveren een bezorgtijd voor u.|Appelez-nous pour réserver un créneau de livraison.|Rufen Sie uns an, und wir reservieren Ihnen eine Lieferzeit.|Call us and we will book a delivery time for you.]]', NULL, 'RESERVATION', '+44 1632 960 260', NULL),
(16, 4, NULL, '[[Bel ons om een tafel bij het vuur te reserveren.|Appelez-nous pour réserver une table près du feu.|Rufen Sie uns an, um einen Tisch am Feuer zu reservieren.|Call us to book a table by the fire.]]', NULL, 'RESERVATION', '+44 1632 960 240', NULL);

CREATE TABLE restaurants_tips (id INTEGER PRIMARY KEY, restaurant_id INTEGER, content TEXT);

INSERT INTO restaurants_tips VALUES
(1, 1, '[[Tip: de pizza Tartufo met truffel en paddenstoelen.|Astuce : la pizza Tartufo à la truffe et aux champignons.|Tipp: die Pizza Tartufo mit Trüffel und Pilzen.|Tip: the Tartufo pizza with truffle and mushrooms.]]'),
(2, 1, '[[Op zondag is het tiramisu-dag.|Le dimanche, c''est le jour du tiramisu.|Sonntags ist Tiramisu-Tag.|Sunday is tiramisu day.]]'),
(3, 1, '[[Vraag naar ons ijs van de week.|Demandez notre glace de la semaine.|Fragen Sie nach unserem Eis der Woche.|Ask for our ice cream of the week.]]'),
(4, 2, '[[Probeer de pannenkoek met geitenkaas en honing.|Goûtez la crêpe au chèvre et au miel.|Probieren Sie den Pfannkuchen mit Ziegenkäse und Honig.|Try the pancake with goat''s cheese and honey.]]'),
(5, 3, '[[De mosselen komen elke dinsdag vers binnen.|Les moules arrivent fraîches chaque mardi.|Die Muscheln kommen jeden Dienstag frisch.|The mussels arrive fresh every Tuesday.]]'),
(6, 3, '[[Bij zonsondergang is het terras op zijn mooist.|La terrasse est la plus belle au coucher du soleil.|Bei Sonnenuntergang ist die Terrasse am schönsten.|The terrace is at its best at sunset.]]'),
(11, 4, '[[Het vlees wordt twaalf uur lang op eikenhout gegaard.|La viande cuit douze heures sur le bois de chêne.|Das Fleisch gart zwölf Stunden über Eichenholz.|The meat cooks for twelve hours over oak.]]'),
(12, 4, '[[Vraag naar de vegetarische grillschotel.|Demandez le plateau grillé végétarien.|Fragen Sie nach der vegetarischen Grillplatte.|Ask for the vegetarian grill platter.]]'),
(13, 4, '[[Op vrijdag speelt er live muziek op het terras.|Le vendredi, musique live en terrasse.|Freitags gibt es Livemusik auf der Terrasse.|On Fridays there is live music on the terrace.]]'),
(7, 5, '[[Het brood komt elke ochtend om 7.30 uur uit de oven.|Le pain sort du four chaque matin à 7 h 30.|Das Brot kommt jeden Morgen um 7.30 Uhr aus dem Ofen.|Bread comes out of the oven every morning at 7.30.]]'),
(8, 5, '[[Op vrijdag is er een proeverij van streekkazen.|Le vendredi, dégustation de fromages locaux.|Freitags gibt es eine Probe regionaler Käse.|On Fridays there is a tasting of local cheeses.]]'),
(9, 6, '[[Bestel voor 18.00 uur voor de snelste bezorging.|Commandez avant 18 h pour une livraison plus rapide.|Bestellen Sie vor 18 Uhr für die schnellste Lieferung.|Order before 6 pm for the quickest delivery.]]'),
(10, 6, '[[Vergeet het toetje niet: tiramisu in een potje.|N''oubliez pas le dessert : tiramisu en pot.|Vergessen Sie den Nachtisch nicht: Tiramisu im Glas.|Don''t forget dessert: tiramisu in a jar.]]');

CREATE TABLE food_promotions (
    id INTEGER PRIMARY KEY, summary_title TEXT, summary TEXT, content_title TEXT, content TEXT,
    restaurant_image TEXT, note TEXT, content_source_id INTEGER, content_header_images TEXT);

INSERT INTO food_promotions VALUES
(11, '[[Twee pizza''s, één prijs|Deux pizzas pour le prix d''une|Zwei Pizzen, ein Preis|Two pizzas, one price]]', '[[Op maandag en dinsdag betaalt u voor de tweede pizza niets.|Le lundi et le mardi, la deuxième pizza est offerte.|Montags und dienstags ist die zweite Pizza gratis.|On Mondays and Tuesdays the second pizza is free.]]', '[[Pizza-actie|Offre pizza|Pizza-Angebot|Pizza offer]]', '[[Bestel twee pizza''s naar keuze en betaal alleen de duurste. Geldig in het restaurant en bij bezorging.|Commandez deux pizzas au choix et ne payez que la plus chère. Valable au restaurant et en livraison.|Bestellen Sie zwei Pizzen nach Wahl und zahlen Sie nur die teurere. Gültig im Restaurant und beim Lieferservice.|Order any two pizzas and pay only for the dearer one. Valid in the restaurant and for delivery.]]', 'restaurant_logo.jpg', '[[Niet geldig op feestdagen.|Non valable les jours fériés.|Nicht gültig an Feiertagen.|Not valid on public holidays.]]', 1, 'promo_pizza.jpg'),
(12, '[[Pannenkoekenfeest|Fête des crêpes|Pfannkuchenfest|Pancake party]]', '[[Kinderen eten elke zaterdag een gratis pannenkoek bij een volwassen hoofdgerecht.|Le samedi, une crêpe offerte aux enfants pour un plat adulte.|Samstags ein Gratis-Pfannkuchen für Kinder zu jedem Hauptgericht für Erwachsene.|Every Saturday children get a free pancake with each adult main course.]]', NULL, '[[Elke zaterdag bakt The Flipping Fox een gratis pannenkoek voor ieder kind bij een hoofdgerecht voor volwassenen.|Chaque samedi, The Flipping Fox offre une crêpe à chaque enfant pour un plat adulte.|Jeden Samstag backt The Flipping Fox jedem Kind einen Gratis-Pfannkuchen zu einem Hauptgericht für Erwachsene.|Every Saturday The Flipping Fox makes a free pancake for each child with an adult main course.]]', 'restaurant_logo.jpg', NULL, 2, 'promo_pancake.jpg'),
(13, '[[Vis van de dag|Poisson du jour|Fisch des Tages|Catch of the day]]', '[[Drie gangen rond de verse vangst, met een glas witte wijn.|Trois plats autour de la pêche du jour, avec un verre de vin blanc.|Drei Gänge rund um den frischen Fang, mit einem Glas Weißwein.|Three courses around the fresh catch, with a glass of white wine.]]', '[[Vismenu|Menu poisson|Fischmenü|Fish menu]]', '[[Ons driegangenmenu volgt de vangst van de dag. Vraag de bediening wat er vandaag op het menu staat.|Notre menu en trois plats suit la pêche du jour. Demandez au service ce qu''il propose aujourd''hui.|Unser Drei-Gänge-Menü folgt dem Fang des Tages. Fragen Sie die Bedienung, was es heute gibt.|Our three-course menu follows the day''s catch. Ask your waiter what is on today.]]', 'restaurant_logo.jpg', NULL, 3, 'promo_fish.jpg'),
(14, '[[Ontbijtpakket|Panier petit-déjeuner|Frühstückspaket|Breakfast box]]', '[[Broodjes, eieren, jam en sap voor twee, klaar om mee te nemen.|Petits pains, œufs, confiture et jus pour deux, à emporter.|Brötchen, Eier, Marmelade und Saft für zwei, zum Mitnehmen.|Rolls, eggs, jam and juice for two, ready to take away.]]', '[[Ontbijt voor twee|Petit-déjeuner pour deux|Frühstück für zwei|Breakfast for two]]', '[[Bestel het pakket de avond tevoren bij de kassa en haal het vanaf 7.30 uur op.|Commandez le panier la veille à la caisse et retirez-le dès 7 h 30.|Bestellen Sie das Paket am Vorabend an der Kasse und holen Sie es ab 7.30 Uhr ab.|Order the box at the till the evening before and collect it from 7.30.]]', 'restaurant_logo.jpg', '[[Ook als bezorging mogelijk.|Livraison possible.|Auch als Lieferung möglich.|Delivery available too.]]', 4, 'promo_breakfast.jpg');

CREATE TABLE food_global_content (
    id INTEGER PRIMARY KEY, image TEXT, content TEXT, name TEXT, content_header_images TEXT);

INSERT INTO food_global_content VALUES
(1, 'welcome.jpg', '[[Welkom bij eten en drinken in {{PARK_NAME}}. Ontdek onze restaurants, doe boodschappen in de supermarkt, laat uw maaltijd bezorgen of bekijk de acties van deze week.|Bienvenue à table à {{PARK_NAME}}. Découvrez nos restaurants, faites vos courses à la supérette, faites-vous livrer ou profitez des offres de la semaine.|Willkommen beim Essen und Trinken in {{PARK_NAME}}. Entdecken Sie unsere Restaurants, kaufen Sie im Supermarkt ein, lassen Sie sich Ihr Essen liefern oder sehen Sie sich die Angebote der Woche an.|Welcome to eating and drinking at {{PARK_NAME}}. Discover our restaurants, shop at the supermarket, have your meal delivered or see this week''s offers.]]', 'welcome', 'welcome_1.jpg,welcome_2.jpg'),
(2, 'restaurants.jpg', '[[Van pizza tot pannenkoek en van vis tot grill: kies uw restaurant.|De la pizza à la crêpe, du poisson au grill : choisissez votre restaurant.|Von Pizza bis Pfannkuchen, von Fisch bis Grill: Wählen Sie Ihr Restaurant.|From pizza to pancakes and fish to grill: choose your restaurant.]]', 'restaurants_welcome', 'forno_pigna_1.jpg,reed_rudder_1.jpg,ember_oak_1.jpg');

-- The hours of the restaurants, for two weeks from today; the park's supermarket is the Supermarkt row.
UPDATE opening_hours SET assoc_restaurant_formula = 'Supermarkt' WHERE location_id = 4;

CREATE TABLE demo_food_hours (title TEXT, opens TEXT, closes TEXT, weekdays TEXT);
INSERT INTO demo_food_hours VALUES
    ('Forno Pigna', '12:00', '22:00', '0123456'), ('The Flipping Fox', '09:00', '18:00', '023456'),
    ('Reed & Rudder', '17:00', '22:30', '023456'), ('Ember Oak', '17:00', '22:00', '0123456');

INSERT INTO opening_hours (type, title, start_time, end_time, assoc_restaurant_formula, location_id)
WITH RECURSIVE days(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM days WHERE n < 13)
SELECT '[[Eten en drinken|Restauration|Essen und Trinken|Food and drink]]', title,
       strftime('%s', '{{TODAY}} ' || opens, '+' || n || ' days', 'utc'),
       strftime('%s', '{{TODAY}} ' || closes, '+' || n || ' days', 'utc'), title, 3
FROM days, demo_food_hours
WHERE instr(weekdays, strftime('%w', '{{TODAY}}', '+' || n || ' days')) > 0
ORDER BY n, opens;

DROP TABLE demo_food_hours;
