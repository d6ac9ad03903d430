<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Trimmora</name>
    <message>
        <source>Schwerpunkt und Einstellwinkel berechnen</source>
        <translation>Calculate CG and decalage</translation>
    </message>
    <message>
        <source>Hilfe: Siehe ReadMe-Dokument</source>
        <translation>Help: see the ReadMe document</translation>
    </message>
    <message>
        <source>Modellname:</source>
        <translation>Model name:</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>( Alle Massangaben bitte in Millimeter )</source>
        <translation>( All dimensions in millimetres )</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze :</source>
        <translation>Number of panels :</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Flügel</source>
        <translation>Number of wing panels</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Höhenleitwerk</source>
        <translation>Number of tailplane panels</translation>
    </message>
    <message>
        <source>Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk</source>
        <translation>Wing leading edge to tailplane leading edge</translation>
    </message>
    <message>
        <source>Flügelprofil</source>
        <translation>Wing airfoil</translation>
    </message>
    <message>
        <source>Profildatei</source>
        <translation>Airfoil file</translation>
    </message>
    <message>
        <source>Profilname</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0)</source>
        <translation>Moment coeff. (cm0)</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0)</source>
        <translation>Zero-lift angle (a0)</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Schwerpunkt, Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG, decalage, static margin</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Exportieren…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grundriss…</source>
        <translation>Planform…</translation>
    </message>
    <message>
        <source>Auswiegen…</source>
        <translation>Weighing…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ReadMe-Dokument</source>
        <translation>ReadMe document</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Tailplane</translation>
    </message>
    <message>
        <source>Flügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Geometrische Werte</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Neutralpunkt und Schwerpunkt des Modells</source>
        <translation>Neutral point and CG of the model</translation>
    </message>
    <message>
        <source>Lage an der Wurzelrippe ab Nase gemessen in Millimeter</source>
        <translation>Measured along the root rib from the leading edge in mm</translation>
    </message>
    <message>
        <source>Neutralpkt.</source>
        <translation>Neutral pt.</translation>
    </message>
    <message>
        <source>nach Schenk</source>
        <translation>Schenk</translation>
    </message>
    <message>
        <source>nach Altenkirch</source>
        <translation>Altenkirch</translation>
    </message>
    <message>
        <source>nach Russow</source>
        <translation>Russow</translation>
    </message>
    <message>
        <source>Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG (centre of pressure), decalage, static margin</translation>
    </message>
    <message>
        <source>(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)</source>
        <translation>(for lift coefficients from 0.1 to 1.2)</translation>
    </message>
    <message>
        <source>Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]</source>
        <translation>Units: CG in [mm], Dec. (decalage) in [deg], SM (static margin) in [%]</translation>
    </message>
    <message>
        <source>Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen</source>
        <translation>The model should fly mostly within the shaded range</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Endrippe</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Knick1</source>
        <translation>Kink 1</translation>
    </message>
    <message>
        <source>Knick2</source>
        <translation>Kink 2</translation>
    </message>
    <message>
        <source>Knick3</source>
        <translation>Kink 3</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Profiltiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe</source>
        <translation>Mean chord (MAC)</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>EWD</source>
        <translation>Dec.</translation>
    </message>
    <message>
        <source>Stabi</source>
        <translation>SM</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Programm: die Trimmora-Entwicklergruppe</source>
        <translation>Program: the Trimmora developers</translation>
    </message>
    <message>
        <source>Kontakt: Fragen, Fehlerberichte und Wünsche bitte über die Projektseite von Trimmora an die Entwickler richten.</source>
        <translation>Contact: please send questions, bug reports and wishes to the developers through Trimmora&apos;s project page.</translation>
    </message>
    <message>
        <source>Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro</source>
        <translation>Airfoil file(*.dat)|*.dat|Airfoil file(*.koo)|*.koo|Airfoil file(*.pro)|*.pro</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler.</source>
        <translation>Unexpected error.</translation>
    </message>
    <message>
        <source>Fehlerhafte Profildaten !
Bitte Konventionen für
Profildateien beachten.</source>
        <translation>Faulty airfoil data!
Please follow the conventions
for airfoil files.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Eine Modelldatei (.dam) kann Schränkung, Profile der Stationen, die Höhe des Höhenleitwerks und das Ziel-ca nicht aufnehmen.</source>
        <translation>A model file (.dam) cannot hold twist, the stations&apos; airfoils, the tailplane&apos;s height and the target CL.</translation>
    </message>
    <message>
        <source>Ein Trimmora-Modell (.trimmora) behält sie. In der .dam-Datei gehen sie verloren.</source>
        <translation>A Trimmora model (.trimmora) keeps them. In the .dam file they are lost.</translation>
    </message>
    <message>
        <source>Als .trimmora speichern…</source>
        <translation>Save as .trimmora…</translation>
    </message>
    <message>
        <source>Trotzdem als .dam speichern</source>
        <translation>Save as .dam anyway</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>XFOIL rechnet das Profil bei Re </source>
        <translation>XFOIL is computing the airfoil at Re </translation>
    </message>
    <message>
        <source>Viskose Werte</source>
        <translation>Viscous values</translation>
    </message>
    <message>
        <source>Dünne Werte</source>
        <translation>Thin-airfoil values</translation>
    </message>
    <message>
        <source>Sollen die Änderungen am Modell gespeichert werden?</source>
        <translation>Save the changes to the model?</translation>
    </message>
    <message>
        <source>Ohne Speichern gehen die Änderungen verloren.</source>
        <translation>Without saving, the changes are lost.</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam)|*.dam|Trimmora-Modell(*.trimmora)|*.trimmora</source>
        <translation>Model file(*.dam)|*.dam|Trimmora model(*.trimmora)|*.trimmora</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze min. 1</source>
        <translation>Number of panels at least 1</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze max. </source>
        <translation>Number of panels at most </translation>
    </message>
    <message>
        <source>Schwerpkt bei </source>
        <translation>CG at </translation>
    </message>
    <message>
        <source>Relative Fläche HLW = </source>
        <translation>Relative tailplane area = </translation>
    </message>
    <message>
        <source>( Nurflügel )</source>
        <translation>( Flying wing )</translation>
    </message>
    <message>
        <source>Fehler bei den Eingabewerten!</source>
        <translation>Error in the inputs!</translation>
    </message>
    <message>
        <source>Vordere Auflage, Lage [mm]</source>
        <translation>Front support, position [mm]</translation>
    </message>
    <message>
        <source>Vordere Waage [g]</source>
        <translation>Front scale [g]</translation>
    </message>
    <message>
        <source>Hintere Auflage, Lage [mm]</source>
        <translation>Rear support, position [mm]</translation>
    </message>
    <message>
        <source>Hintere Waage [g]</source>
        <translation>Rear scale [g]</translation>
    </message>
    <message>
        <source>Ziel-Schwerpunkt [mm]</source>
        <translation>Target CG [mm]</translation>
    </message>
    <message>
        <source>Ballast bei [mm]</source>
        <translation>Ballast at [mm]</translation>
    </message>
    <message>
        <source>Auswiegen</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Das Modell liegt auf zwei Waagen. Lagen in mm hinter der Nase der Wurzelrippe (davor negativ), Anzeigen in g.</source>
        <translation>The model rests on two scales. Positions in mm behind the root rib&apos;s leading edge (negative ahead of it), readings in g.</translation>
    </message>
    <message>
        <source>Gesamtmasse</source>
        <translation>Total mass</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Stabilitätsmaß gegen die Neutralpunkte</source>
        <translation>Static margin against the neutral points</translation>
    </message>
    <message>
        <source>Neutralpunkt [mm]</source>
        <translation>Neutral point [mm]</translation>
    </message>
    <message>
        <source>Abstand [mm]</source>
        <translation>Distance [mm]</translation>
    </message>
    <message>
        <source>Stabilitätsmaß [% lµ]</source>
        <translation>Static margin [% MAC]</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Ziel und Ballast</source>
        <translation>Target and ballast</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%1: keine gültige Zahl.</source>
        <translation>%1: not a valid number.</translation>
    </message>
    <message>
        <source>Vorschlag %1</source>
        <translation>Proposed %1</translation>
    </message>
    <message>
        <source>Wirbelgitter</source>
        <translation>Vortex lattice</translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Momentenbeiwert cm0</source>
        <translation>Moment coefficient cm0</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel a0</source>
        <translation>Zero-lift angle a0</translation>
    </message>
    <message>
        <source>Höhe des Höhenleitwerks über dem Flügel</source>
        <translation>Height of the tailplane above the wing</translation>
    </message>
    <message>
        <source>Ziel-ca des Nurflügels</source>
        <translation>Target CL of the flying wing</translation>
    </message>
    <message>
        <source>V-Form</source>
        <translation>Dihedral</translation>
    </message>
    <message>
        <source>V-Leitwerk</source>
        <translation>V-tail</translation>
    </message>
    <message>
        <source>Fluggeschwindigkeit</source>
        <translation>Flight speed</translation>
    </message>
    <message>
        <source>Ncrit</source>
        <translation>Ncrit</translation>
    </message>
    <message>
        <source>Lage der vorderen Auflage</source>
        <translation>Position of the front support</translation>
    </message>
    <message>
        <source>Anzeige der vorderen Waage</source>
        <translation>Reading of the front scale</translation>
    </message>
    <message>
        <source>Lage der hinteren Auflage</source>
        <translation>Position of the rear support</translation>
    </message>
    <message>
        <source>Anzeige der hinteren Waage</source>
        <translation>Reading of the rear scale</translation>
    </message>
    <message>
        <source>Ziel-Schwerpunkt</source>
        <translation>Target CG</translation>
    </message>
    <message>
        <source>Lage des Ballasts</source>
        <translation>Position of the ballast</translation>
    </message>
    <message>
        <source>liegt nicht zwischen %1 und %2</source>
        <translation>is not between %1 and %2</translation>
    </message>
    <message>
        <source>instabil</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>kaum stabil</source>
        <translation>barely stable</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 %2 g: eine Waage, auf der das Modell liegt, zeigt nicht weniger als 0 g</source>
        <translation>%1 %2 g: a scale the model rests on shows no less than 0 g</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt schon im Ziel; es braucht keinen Ballast.</source>
        <translation>The CG is already at the target; no ballast is needed.</translation>
    </message>
    <message>
        <source>Ballast genau im Ziel-Schwerpunkt (%1) verschiebt den Schwerpunkt nicht.</source>
        <translation>Ballast exactly at the target CG (%1) does not move the CG.</translation>
    </message>
    <message>
        <source>Ballast bei %1 müsste mehr als %2-mal so schwer sein wie das Modell, um den Schwerpunkt auf %3 zu bringen; so viel Blei trägt kein Modell: bitte Ziel-Schwerpunkt und Lage des Ballasts prüfen.</source>
        <translation>Ballast at %1 would have to weigh more than %2 times the model to bring the CG to %3; no model carries that much lead: please check the target CG and the ballast position.</translation>
    </message>
    <message>
        <source>Ballast bei %1 verschöbe den Schwerpunkt vom Ziel weg: er muss hinter dem Ziel-Schwerpunkt (%2) liegen, zum Heck hin.</source>
        <translation>Ballast at %1 would move the CG away from the target: it must lie behind the target CG (%2), towards the tail.</translation>
    </message>
    <message>
        <source>Ballast bei %1 verschöbe den Schwerpunkt vom Ziel weg: er muss vor dem Ziel-Schwerpunkt (%2) liegen, zur Nase hin.</source>
        <translation>Ballast at %1 would move the CG away from the target: it must lie ahead of the target CG (%2), towards the nose.</translation>
    </message>
    <message>
        <source>stabil</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>Die Summe der Anzeigen (%1 g) muss mindestens %2 g sein</source>
        <translation>The readings must add up to at least %2 g (they add up to %1 g)</translation>
    </message>
    <message>
        <source>Beide Auflagen liegen an derselben Stelle; so lässt sich kein Schwerpunkt bestimmen</source>
        <translation>Both supports are at the same place; no CG can be found that way</translation>
    </message>
    <message>
        <source>Ohne Neutralpunkt des Wirbelgitters gibt es kein vorgeschlagenes Ziel; bitte einen Ziel-Schwerpunkt eingeben.</source>
        <translation>Without the vortex lattice&apos;s neutral point there is no proposed target; please enter a target CG.</translation>
    </message>
    <message>
        <source>hinter der Nase der Wurzelrippe</source>
        <translation>behind the root rib&apos;s leading edge</translation>
    </message>
    <message>
        <source>Ziel-Schwerpunkt: %1 mm</source>
        <translation>Target CG: %1 mm</translation>
    </message>
    <message>
        <source> (Neutralpunkt des Wirbelgitters − %1 % der mittleren Flächentiefe)</source>
        <translation> (vortex lattice neutral point − %1 % of the MAC)</translation>
    </message>
    <message>
        <source>Ballast: %1 g bei %2 mm</source>
        <translation>Ballast: %1 g at %2 mm</translation>
    </message>
    <message>
        <source>Kein Neutralpunkt des Wirbelgitters: </source>
        <translation>No vortex lattice neutral point: </translation>
    </message>
    <message>
        <source>Rechnung: </source>
        <translation>Calculation: </translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Zum Eintrag mit dem Fehler</source>
        <translation>To the entry with the error</translation>
    </message>
    <message>
        <source>Grundriss-Zeichnung</source>
        <translation>Planform drawing</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Schätzungen des Neutralpunkts</source>
        <translation>Neutral point estimates</translation>
    </message>
    <message>
        <source>Neutralpunkte und Schwerpunkte</source>
        <translation>Neutral points and CGs</translation>
    </message>
    <message>
        <source>Werte des Wirbelgitters</source>
        <translation>Vortex lattice figures</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße…</source>
        <translation>Print full size…</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße</source>
        <translation>Print full size</translation>
    </message>
    <message>
        <source>Wirbelgitter: </source>
        <translation>Vortex lattice: </translation>
    </message>
    <message>
        <source>NP [% lµ]</source>
        <translation>NP [% MAC]</translation>
    </message>
    <message>
        <source>SP %1 % [mm]</source>
        <translation>CG %1 % [mm]</translation>
    </message>
    <message>
        <source>Wirbelgitter:
Auftriebsanstieg %1 1/rad</source>
        <translation>Vortex lattice:
Lift slope %1 1/rad</translation>
    </message>
    <message>
        <source>
Abwindgradient dε/dα %1</source>
        <translation>
Downwash gradient dε/dα %1</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht öffnen.</source>
        <translation>The printer cannot be opened.</translation>
    </message>
    <message>
        <source>Höhe HLW über Flügel [mm]</source>
        <translation>Tailplane above wing [mm]</translation>
    </message>
    <message>
        <source>Fluggeschwindigkeit [m/s]</source>
        <translation>Flight speed [m/s]</translation>
    </message>
    <message>
        <source>V-Form [°]</source>
        <translation>Dihedral [°]</translation>
    </message>
    <message>
        <source>V-Leitwerk [°]</source>
        <translation>V-tail [°]</translation>
    </message>
    <message>
        <source>Ncrit (XFOIL)</source>
        <translation>Ncrit (XFOIL)</translation>
    </message>
    <message>
        <source>Profildatei…</source>
        <translation>Airfoil file…</translation>
    </message>
    <message>
        <source>Ziel-ca Nurflügel</source>
        <translation>Target CL flying wing</translation>
    </message>
    <message>
        <source>Ziel-ca (Export)</source>
        <translation>Target CL (export)</translation>
    </message>
    <message>
        <source>Schränkung [°]</source>
        <translation>Twist [°]</translation>
    </message>
    <message>
        <source>: keine gültige Zahl.</source>
        <translation>: not a valid number.</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Eingaben zur Einstellung</source>
        <translation>Set-up inputs</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>V-Form bis %1 [°]</source>
        <translation>Dihedral to %1 [°]</translation>
    </message>
    <message>
        <source>Das Trapez bis zu dieser Station ist um diesen Winkel um seine innere Rippe hochgeklappt; die Spannweiten bleiben die flach gemessenen.</source>
        <translation>The panel up to this station is turned up by this angle about its inner rib; the spans stay those measured flat.</translation>
    </message>
    <message>
        <source>Die Schränkung wird gegen die Wurzelrippe gemessen.</source>
        <translation>Twist is measured against the root rib.</translation>
    </message>
    <message>
        <source>Für die Reynoldszahl jeder Station (V · Flügeltiefe / ν), mit der XFOIL die Profildateien der Stationen rechnet.</source>
        <translation>For each station&apos;s Reynolds number (V · chord / ν), at which XFOIL computes the stations&apos; airfoil files.</translation>
    </message>
    <message>
        <source>Anfachungsfaktor des Umschlags in XFOIL: 9 für ruhige Luft, kleiner für böige Luft oder eine raue Oberfläche.</source>
        <translation>XFOIL&apos;s transition amplification factor: 9 for calm air, less for gusty air or a rough surface.</translation>
    </message>
    <message>
        <source>Jede Hälfte des Höhenleitwerks um diesen Winkel um die Wurzelrippe hochgeklappt; 0 = ebenes Leitwerk, negativ = umgekehrtes V.</source>
        <translation>Each tailplane half turned up by this angle about the root rib; 0 = flat tailplane, negative = inverted V.</translation>
    </message>
    <message>
        <source>Leere Felder: Schränkung 0, Profil wie im Hauptfenster.</source>
        <translation>Empty fields: twist 0, airfoil as in the main window.</translation>
    </message>
    <message>
        <source>Profile der Stationen</source>
        <translation>Airfoils of the stations</translation>
    </message>
    <message>
        <source>XFOIL rechnet</source>
        <translation>XFOIL is computing</translation>
    </message>
    <message>
        <source>XFOIL abbrechen</source>
        <translation>Cancel XFOIL</translation>
    </message>
    <message>
        <source>Profildatei %1</source>
        <translation>Airfoil file %1</translation>
    </message>
    <message>
        <source>cm0 und a0 dieser Station aus einer Profildatei: von XFOIL bei der Reynoldszahl der Station, oder aus der Profilgeometrie.</source>
        <translation>cm0 and a0 of this station from an airfoil file: by XFOIL at the station&apos;s Reynolds number, or from the airfoil&apos;s geometry.</translation>
    </message>
    <message>
        <source>Werte %1</source>
        <translation>Values %1</translation>
    </message>
    <message>
        <source>viskos: von XFOIL bei der Reynoldszahl der Station; dünn: aus der Profilgeometrie wie im Hauptfenster.</source>
        <translation>viscous: by XFOIL at the station&apos;s Reynolds number; thin: from the airfoil&apos;s geometry as in the main window.</translation>
    </message>
    <message>
        <source>Profildatei %1 entfernen</source>
        <translation>Remove airfoil file %1</translation>
    </message>
    <message>
        <source>Die Station nimmt wieder die eingetragenen Werte.</source>
        <translation>The station takes the entered values again.</translation>
    </message>
    <message>
        <source>: Hinweise</source>
        <translation>: notes</translation>
    </message>
    <message>
        <source>Einstellung: Meldung</source>
        <translation>Set-up: message</translation>
    </message>
    <message>
        <source>Werte der Einstellung</source>
        <translation>Set-up figures</translation>
    </message>
    <message>
        <source>Einstellung nach dem Wirbelgitter</source>
        <translation>Set-up from the vortex lattice</translation>
    </message>
    <message>
        <source>Tabelle des Ergebnisblatts</source>
        <translation>Table of the result sheet</translation>
    </message>
    <message>
        <source>Nurflügel: Trimmung und Schränkung</source>
        <translation>Flying wing: trim and washout</translation>
    </message>
    <message>
        <source>viskos</source>
        <translation>viscous</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>Wirbelgitter: Einstellung über ca (Höhenleitwerk ohne Auftrieb)</source>
        <translation>Vortex lattice: set-up over CL (tailplane without lift)</translation>
    </message>
    <message>
        <source>Wirbelgitter: Schwerpunkt über ca</source>
        <translation>Vortex lattice: CG over CL</translation>
    </message>
    <message>
        <source>Linear und reibungsfrei gerechnet: ein Profil mit S-Schlag hat bei kleinen Reynoldszahlen oft ein kleineres cm0 als berechnet, die Schränkung ist ein Ausgangswert für die ersten Flüge.</source>
        <translation>Computed linear and inviscid: a reflexed airfoil often has a smaller cm0 at low Reynolds numbers than computed; the washout is a starting point for the first flights.</translation>
    </message>
    <message>
        <source>Kein Wert liegt im bevorzugten Bereich (Stabilitätsmaß %1 % bis unter %2 %).</source>
        <translation>No value lies in the preferred range (static margin %1 % to below %2 %).</translation>
    </message>
    <message>
        <source>Unterlegt: Stabilitätsmaß von %1 % bis unter %2 %.</source>
        <translation>Shaded: static margin from %1 % to below %2 %.</translation>
    </message>
    <message>
        <source>Flügelstationen</source>
        <translation>Wing stations</translation>
    </message>
    <message>
        <source>Schränkung gegen die Wurzelrippe gemessen; negativ = Nasenleiste nach unten, kleinerer Einstellwinkel als an der Wurzel.</source>
        <translation>Twist measured against the root rib; negative = leading edge down, less incidence than at the root (washout).</translation>
    </message>
    <message>
        <source>Anstellwinkel [°]</source>
        <translation>Angle of attack [°]</translation>
    </message>
    <message>
        <source>Für ca %1 mit dem Schwerpunkt bei %2 % (%3 mm): EWD %4° (Höhenleitwerk trägt mit); so stellen die Exporte es ein.</source>
        <translation>For CL %1 with the CG at %2 % (%3 mm): decalage %4° (the tailplane carries load); the exports set it so.</translation>
    </message>
    <message>
        <source>Ergebnisblatt (Handformeln): Schwerpunkt, EWD, Stabilitätsmaß</source>
        <translation>Result sheet (hand formulas): CG, decalage, static margin</translation>
    </message>
    <message>
        <source>Stabilitätsmaß</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>trimmt bei ca</source>
        <translation>trims at CL</translation>
    </message>
    <message>
        <source>Schränkung Endrippe für ca %1 (Wirbelgitter) [°]</source>
        <translation>Tip twist for CL %1 (vortex lattice) [°]</translation>
    </message>
    <message>
        <source>Panknin: Schränkung aerodynamisch [°]</source>
        <translation>Panknin: aerodynamic twist [°]</translation>
    </message>
    <message>
        <source>Panknin: Schränkung geometrisch [°]</source>
        <translation>Panknin: geometric twist [°]</translation>
    </message>
    <message>
        <source>Schränkung linear über die Spannweite bis zur Endrippe, Profile wie eingetragen; Panknin aus den Profilen von Wurzel und Endrippe, Pfeilung der t/4-Linie %1°.</source>
        <translation>Twist linear along the span to the tip, airfoils as entered; Panknin from the root and tip airfoils, quarter-chord sweep %1°.</translation>
    </message>
    <message>
        <source>Wirbelgitter: Neutralpunkt %1 mm hinter der Nasenleiste der Wurzelrippe, mittlere Flächentiefe %2 mm</source>
        <translation>Vortex lattice: neutral point %1 mm behind the root rib&apos;s leading edge, mean aerodynamic chord %2 mm</translation>
    </message>
    <message>
        <source>Flügel: Nullauftriebswinkel %1° (an der Wurzelrippe), cm0 %2 (um seinen Neutralpunkt)</source>
        <translation>Wing: zero-lift angle %1° (at the root rib), cm0 %2 (about its neutral point)</translation>
    </message>
    <message>
        <source>Höhenleitwerk %1 mm über der Flügelebene</source>
        <translation>tailplane %1 mm above the wing plane</translation>
    </message>
    <message>
        <source>lµ %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>NP Flügel %1</source>
        <translation>NP wing %1</translation>
    </message>
    <message>
        <source>SP %1 % %2</source>
        <translation>CG %1 % %2</translation>
    </message>
    <message>
        <source>! SP %1 %2 % %3</source>
        <translation>! CG %1 %2 % %3</translation>
    </message>
    <message>
        <source>Ansicht von vorn</source>
        <translation>Front view</translation>
    </message>
    <message>
        <source>Schwerpunkt %1 für %2 % (%3 mm): </source>
        <translation>CG %1 for %2 % (%3 mm): </translation>
    </message>
    <message>
        <source>aus dem Neutralpunkt des Flügels</source>
        <translation>from the wing&apos;s neutral point</translation>
    </message>
    <message>
        <source>liegt %1 % der mittleren Flächentiefe hinter dem Neutralpunkt des Wirbelgitters – das Modell wäre dort %2.</source>
        <translation>lies %1 % of the MAC behind the vortex lattice&apos;s neutral point – the model would be %2 there.</translation>
    </message>
    <message>
        <source>nach dem Wirbelgitter nur %1 % statt %2 % Stabilitätsmaß – das Modell wäre dort %3.</source>
        <translation>by the vortex lattice only %1 % static margin instead of %2 % – the model would be %3 there.</translation>
    </message>
    <message>
        <source>V-Form %1</source>
        <translation>dihedral %1</translation>
    </message>
    <message>
        <source>V-Leitwerk %1°</source>
        <translation>V-tail %1°</translation>
    </message>
    <message>
        <source>Abgewickelt: jedes Trapez flach wie auf dem Baubrett – %1</source>
        <translation>Laid flat: each panel as on the building board – %1</translation>
    </message>
    <message>
        <source>Das Modell hat kein Höhenleitwerk</source>
        <translation>The model has no tailplane</translation>
    </message>
    <message>
        <source>V-Leitwerk %1°: wirksame Höhenleitwerksfläche %2 dm²</source>
        <translation>V-tail %1°: effective tailplane area %2 dm²</translation>
    </message>
</context>
</TS>
