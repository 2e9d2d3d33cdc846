//Maya ASCII 2017 scene
// Three fluids: a ring held in a density grid, a ball made by shading alone, and a 2D sheet that drops off upwards.
requires maya "2017";
requires "vantor" "1.0.0";
currentUnit -l centimeter -a degree -t film;

createNode transform -n "shot";
	setAttr ".translate" -type "double3" 0 5.2 19;
	setAttr ".rotate" -type "double3" -10.5 0 0;
createNode camera -n "shotShape" -p "shot";
	setAttr ".focalLength" 48;

createNode vantorSettings -n "vantorSettings";
	setAttr ".pluginVersion" 1114137;
	setAttr ".vntVersion" 8010400;
createNode vantorKernel -n "kernel";
	setAttr ".KernelType" 1;
	setAttr ".MaxSamples" 32;
connectAttr "kernel.outKernel" "vantorSettings.Kernel";
createNode transform -n "sky";
createNode vantorSunSky -n "skyShape" -p "sky";
	setAttr ".Type" 1;
	setAttr ".SunDir" -type "float3" -0.5 0.7 0.5;
	setAttr ".SunSize" 8;
connectAttr "skyShape.outEnv" "vantorSettings.Environment";

createNode vantorDiffuseMaterial -n "ground";
	setAttr ".Diffuse" -type "vantorTextureData" "t" 18 "f" 0.4 0.38 0.35;
createNode polyPlane -n "plane";
	setAttr ".width" 400;
	setAttr ".height" 400;
createNode transform -n "floor";
createNode mesh -n "floorShape" -p "floor";
connectAttr "plane.output" "floorShape.inMesh";
createNode shadingEngine -n "groundSG";
connectAttr "ground.outColor" "groundSG.surfaceShader";
connectAttr "floorShape.instObjGroups" "groundSG.dagSetMembers" -na;

createNode transform -n "ring";
	setAttr ".translate" -type "double3" -4.5 2 0;
createNode fluidShape -n "ringShape" -p "ring";
	setAttr ".resolution" -type "long3" 16 16 5;
	setAttr ".dimensions" -type "double3" 4 4 1.25;
	setAttr ".dropoffShape" 0;
	setAttr ".densityGrid" -type "doubleArray" 1280
		0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.1 0.1 0.1 0.1 0.1 0.1 0 0 0 0 0
		0 0 0 0 0.1 0.2 0.2 0.1 0.1 0.2 0.2 0.1 0 0 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0.1 0.2 0.1
		0 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0.1 0.2 0 0 0 0 0 0 0 0 0.2 0.1 0 0 0 0 0.1 0.1 0 0 0 0 0 0 0 0 0.1 0.1 0 0
		0 0 0.1 0.1 0 0 0 0 0 0 0 0 0.1 0.1 0 0 0 0 0.1 0.2 0 0 0 0 0 0 0 0 0.2 0.1 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0
		0.1 0.2 0.1 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0 0 0.1 0.2 0.2 0.1 0.1 0.2 0.2 0.1 0 0 0 0
		0 0 0 0 0 0.1 0.1 0.1 0.1 0.1 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
		0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.1 0.2 0.2 0.2 0.2 0.1 0 0 0 0 0 0 0 0 0 0.2 0.4 0.5 0.5 0.5 0.5
		0.4 0.2 0 0 0 0 0 0 0 0.3 0.5 0.6 0.6 0.5 0.5 0.6 0.6 0.5 0.3 0 0 0 0 0 0.2 0.5 0.6 0.5 0.4 0.3 0.3 0.4 0.5
		0.6 0.5 0.2 0 0 0 0.1 0.4 0.6 0.5 0.3 0 0 0 0 0.3 0.5 0.6 0.4 0.1 0 0 0.2 0.5 0.6 0.4 0 0 0 0 0 0 0.4 0.6
		0.5 0.2 0 0 0.2 0.5 0.5 0.3 0 0 0 0 0 0 0.3 0.5 0.5 0.2 0 0 0.2 0.5 0.5 0.3 0 0 0 0 0 0 0.3 0.5 0.5 0.2 0 0
		0.2 0.5 0.6 0.4 0 0 0 0 0 0 0.4 0.6 0.5 0.2 0 0 0.1 0.4 0.6 0.5 0.3 0 0 0 0 0.3 0.5 0.6 0.4 0.1 0 0 0 0.2
		0.5 0.6 0.5 0.4 0.3 0.3 0.4 0.5 0.6 0.5 0.2 0 0 0 0 0 0.3 0.5 0.6 0.6 0.5 0.5 0.6 0.6 0.5 0.3 0 0 0 0 0 0 0
		0.2 0.4 0.5 0.5 0.5 0.5 0.4 0.2 0 0 0 0 0 0 0 0 0 0.1 0.2 0.2 0.2 0.2 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
		0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.2 0.3 0.4 0.4 0.3 0.2 0 0 0 0 0 0 0 0 0.1 0.4 0.6 0.7
		0.8 0.8 0.7 0.6 0.4 0.1 0 0 0 0 0 0.1 0.4 0.7 0.9 0.9 0.8 0.8 0.9 0.9 0.7 0.4 0.1 0 0 0 0 0.4 0.7 1 0.7 0.5
		0.4 0.4 0.5 0.7 1 0.7 0.4 0 0 0 0.2 0.6 0.9 0.7 0.4 0.1 0 0 0.1 0.4 0.7 0.9 0.6 0.2 0 0 0.3 0.7 0.9 0.5 0.1
		0 0 0 0 0.1 0.5 0.9 0.7 0.3 0 0 0.4 0.8 0.8 0.4 0 0 0 0 0 0 0.4 0.8 0.8 0.4 0 0 0.4 0.8 0.8 0.4 0 0 0 0 0 0
		0.4 0.8 0.8 0.4 0 0 0.3 0.7 0.9 0.5 0.1 0 0 0 0 0.1 0.5 0.9 0.7 0.3 0 0 0.2 0.6 0.9 0.7 0.4 0.1 0 0 0.1 0.4
		0.7 0.9 0.6 0.2 0 0 0 0.4 0.7 1 0.7 0.5 0.4 0.4 0.5 0.7 1 0.7 0.4 0 0 0 0 0.1 0.4 0.7 0.9 0.9 0.8 0.8 0.9
		0.9 0.7 0.4 0.1 0 0 0 0 0 0.1 0.4 0.6 0.7 0.8 0.8 0.7 0.6 0.4 0.1 0 0 0 0 0 0 0 0 0.2 0.3 0.4 0.4 0.3 0.2 0
		0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.1 0.2 0.2 0.2 0.2 0.1 0
		0 0 0 0 0 0 0 0 0.2 0.4 0.5 0.5 0.5 0.5 0.4 0.2 0 0 0 0 0 0 0 0.3 0.5 0.6 0.6 0.5 0.5 0.6 0.6 0.5 0.3 0 0 0
		0 0 0.2 0.5 0.6 0.5 0.4 0.3 0.3 0.4 0.5 0.6 0.5 0.2 0 0 0 0.1 0.4 0.6 0.5 0.3 0 0 0 0 0.3 0.5 0.6 0.4 0.1 0
		0 0.2 0.5 0.6 0.4 0 0 0 0 0 0 0.4 0.6 0.5 0.2 0 0 0.2 0.5 0.5 0.3 0 0 0 0 0 0 0.3 0.5 0.5 0.2 0 0 0.2 0.5
		0.5 0.3 0 0 0 0 0 0 0.3 0.5 0.5 0.2 0 0 0.2 0.5 0.6 0.4 0 0 0 0 0 0 0.4 0.6 0.5 0.2 0 0 0.1 0.4 0.6 0.5 0.3
		0 0 0 0 0.3 0.5 0.6 0.4 0.1 0 0 0 0.2 0.5 0.6 0.5 0.4 0.3 0.3 0.4 0.5 0.6 0.5 0.2 0 0 0 0 0 0.3 0.5 0.6 0.6
		0.5 0.5 0.6 0.6 0.5 0.3 0 0 0 0 0 0 0 0.2 0.4 0.5 0.5 0.5 0.5 0.4 0.2 0 0 0 0 0 0 0 0 0 0.1 0.2 0.2 0.2 0.2
		0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
		0 0 0 0 0 0 0.1 0.1 0.1 0.1 0.1 0.1 0 0 0 0 0 0 0 0 0 0.1 0.2 0.2 0.1 0.1 0.2 0.2 0.1 0 0 0 0 0 0 0 0.1 0.2
		0.1 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0.1 0.2 0 0 0 0 0 0 0 0 0.2
		0.1 0 0 0 0 0.1 0.1 0 0 0 0 0 0 0 0 0.1 0.1 0 0 0 0 0.1 0.1 0 0 0 0 0 0 0 0 0.1 0.1 0 0 0 0 0.1 0.2 0 0 0 0
		0 0 0 0 0.2 0.1 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0 0.1 0.2 0.1 0 0 0 0 0.1 0.2 0.1 0 0 0
		0 0 0 0 0.1 0.2 0.2 0.1 0.1 0.2 0.2 0.1 0 0 0 0 0 0 0 0 0 0.1 0.1 0.1 0.1 0.1 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0
		0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0;
createNode vantorAbsorptionMedium -n "soot";
	setAttr ".Absorption" -type "vantorTextureData" "t" 18 "f" 0.1 0.1 0.1;
	setAttr ".Scale" 6;
connectAttr "soot.outMedium" "ringShape.vntMedium";

createNode transform -n "ball";
	setAttr ".translate" -type "double3" 0 2 0;
createNode fluidShape -n "ballShape" -p "ball";
	setAttr ".resolution" -type "long3" 16 16 16;
	setAttr ".dimensions" -type "double3" 4 4 4;
	setAttr ".dropoffShape" 0;
	setAttr ".densityGradient" 11;
createNode vantorAbsorptionMedium -n "rust";
	setAttr ".Absorption" -type "vantorTextureData" "t" 18 "f" 0.95 0.5 0.1;
	setAttr ".Scale" 1.5;
connectAttr "rust.outMedium" "ballShape.vntMedium";

createNode transform -n "sheet";
	setAttr ".translate" -type "double3" 4.5 2 0;
createNode fluidShape -n "sheetShape" -p "sheet";
	setAttr ".resolution" -type "long3" 2 16 1;
	setAttr ".dimensions" -type "double3" 3.4 4 0.5;
	setAttr ".dropoffShape" 6;
	setAttr ".edgeDropoff" 0.6;
createNode vantorAbsorptionMedium -n "ink";
	setAttr ".Absorption" -type "vantorTextureData" "t" 18 "f" 0.1 0.5 0.95;
	setAttr ".Scale" 4;
connectAttr "ink.outMedium" "sheetShape.vntMedium";

setAttr ":perspShape.renderable" no;
select -ne :defaultRenderGlobals;
	setAttr ".currentRenderer" -type "string" "VantorRender";
	setAttr ".imageFormat" 32;
select -ne :defaultResolution;
	setAttr ".width" 960;
	setAttr ".height" 400;
	setAttr ".deviceAspectRatio" 2.4;
